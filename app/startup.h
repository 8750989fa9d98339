// Program start: the application title, the windows in their order, the message loop.
#pragma once

int run_orbalo(int argc, char** argv);
