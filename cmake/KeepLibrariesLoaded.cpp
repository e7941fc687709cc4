// Part of sanitized builds only. The graphics driver keeps memory in its globals, and once it is unloaded that memory
// looks leaked. Keeping it loaded spares us a suppression, which could also hide a leak of our own.
extern "C" int dlclose(void*) {
    return 0;
}
