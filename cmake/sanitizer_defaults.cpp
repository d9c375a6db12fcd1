// The sanitizers' defaults for the programs of a sanitized build. Variables such as
// ASAN_OPTIONS still override them for a single run.

extern "C" {

const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1:detect_leaks=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
