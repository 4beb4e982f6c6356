// fontconfig keeps a few bytes of its parsed configuration for the life of the process; the leak
// checker of sanitizer builds is told so. Weak, so that another test file may say the same.
extern "C" __attribute__((weak, used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
