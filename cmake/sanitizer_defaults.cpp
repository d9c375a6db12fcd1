// The sanitizers' defaults for the programs of a sanitized build. Variables such as
// ASAN_OPTIONS still override them for a single run.

extern "C" {

const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1:detect_leaks=1";
}

// Fontconfig keeps what it allocated for its caches until FcFini, which Qt never calls; whether
// LeakSanitizer still finds a pointer to it at the end varies from run to run. A leak report
// that names only fontconfig is its own, not the program's. Weak: a test with suppressions of
// its own (tst_wayland) defines them in its place.
__attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
