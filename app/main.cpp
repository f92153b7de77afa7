// The fenodar executable: the window, and the headless modes that reuse the core.
#include "app/Parancssor.h"

int main(int argc, char** argv) { return Parancssor(argc, argv); }
