// Whether the window system can be reached, asked before Qt is started, since Qt aborts when it cannot.
#pragma once

#include <QString>

// Empty when the platform plug-in that Qt will use (from `-platform`, QT_QPA_PLATFORM or the
// session) can open its display, or needs none; otherwise a line saying which display could
// not be opened.
QString display_problem(int argc, char** argv);
