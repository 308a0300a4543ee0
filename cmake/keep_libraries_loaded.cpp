// Linked into programs built with AddressSanitizer. The graphics driver keeps a few tables in its globals; once it is
// unloaded, those would be reported as leaks of ours. With the driver left in place, only real leaks are.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
