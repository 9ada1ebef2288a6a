// Sanitizer settings compiled into every program of a sanitizer build, so
// the game, the tools and every test run the same way whoever starts them:
// the leak checker reads the one suppressions file, UBSan shows where.
extern "C" const char* __lsan_default_options() { return "suppressions=" GEARWRACK_SANITIZER_SUPPRESSIONS; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
