// Linked into programs built with AddressSanitizer, so that it reports our leaks and not the system's.

// The graphics driver keeps a few tables in its globals, which would look lost once it is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL's connection to the desktop's message bus leaves a block behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
