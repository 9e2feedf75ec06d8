// Linked into the programs that draw and are checked for leaks. The graphics driver unloads itself at the end, before
// the leak checker runs; kept loaded, what it holds still shows as the driver's own, and only our own leaks are told.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
