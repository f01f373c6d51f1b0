// Linked into every executable of a sanitizer build. Leaks inside system libraries the
// program does not own are not ours to mend: the D-Bus client that Qt opens under a real
// display keeps a buffer until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
