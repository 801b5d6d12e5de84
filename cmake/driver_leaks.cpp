// Linked into sanitized programs only: keeps what the system's drivers never free out of the leak report.

// SDL unloads the drivers as it quits, and all that they still hold would then look lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL's connection to the desktop leaves one buffer behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
