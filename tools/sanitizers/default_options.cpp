// Sanitizer settings compiled into every program of a sanitizer build, so
// the game, the tools and every test run the same way whoever starts them:
// the leak checker reads the one suppressions file, UBSan shows where.
extern "C" const char* __lsan_default_options() { return "suppressions=" GEARWRACK_SANITIZER_SUPPRESSIONS; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// Libraries stay loaded until exit. The GL driver that SDL and EGL unload at
// shut-down keeps its allocations in its own globals: unloaded, they would
// turn into leaks of an unnamed module that no suppression can match;
// loaded, they are still reachable and the checker names what is left.
// Exported from the program (see CMakeLists.txt) so that the libraries
// loaded at run time bind to it too.
extern "C" int dlclose(void*) { return 0; }
