// Preloaded into the game, makes every sync of a file or a file system 50 ms slower, as on a phone's worn flash, so
// that a frame that waits for the disk cannot hide.
#include <dlfcn.h>

#include <chrono>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kDelay{50};

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

void stall() {
    std::this_thread::sleep_for(kDelay);
}

}  // namespace

extern "C" {

int fsync(int file) {
    static auto* const real = next<int(int)>("fsync");
    stall();
    return real(file);
}

int fdatasync(int file) {
    static auto* const real = next<int(int)>("fdatasync");
    stall();
    return real(file);
}

int syncfs(int file) {
    static auto* const real = next<int(int)>("syncfs");
    stall();
    return real(file);
}

void sync() {
    static auto* const real = next<void()>("sync");
    stall();
    real();
}

}  // extern "C"
