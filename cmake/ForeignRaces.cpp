// Part of ThreadSanitizer's builds only: keeps races that it reports inside the system's libraries, which it cannot
// see the locks and atomics of, out of its report.

// The server library builds tables of its own when its first thread needs them, and the graphics driver's threads
// signal each other through atomics of their own.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n"
           "race:swrast_dri.so\n";
}
