// Orbalo's entry point.
#include "app/startup.h"

int main(int argc, char** argv) { return run_orbalo(argc, argv); }
