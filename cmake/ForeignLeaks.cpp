// Part of sanitized builds only: keeps the system's libraries out of LeakSanitizer's report.

// The graphics driver keeps memory in its globals, and once it is unloaded that memory looks leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL connects to the desktop's message bus and leaves a buffer of that library behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A library that the graphics driver loads keeps its thread-local variables in blocks of their own, whose size this
// runtime guesses from the bytes before them: now and then it reads a size of gigabytes there, and the leak check
// crashes scanning it. Left unscanned, those blocks hold nothing of the game's.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
