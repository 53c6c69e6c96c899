// Leaks inside system libraries that the window layer loads (fontconfig
// keeps caches it never frees); the sanitizer build reports only ours.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
