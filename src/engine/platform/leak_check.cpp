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

// The sanitizer guesses at the size of a loaded library's thread-local block from the bytes before it. Now
// and then it guesses wrong, and the leak check crashes at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
