#ifdef __SANITIZE_ADDRESS__

// Graphics drivers keep a few allocations in their globals. Once a driver is unloaded those look like
// leaks from an unknown module, which no suppression can name, so under ASan nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// The desktop's message bus keeps a table for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

#endif
