// Preloaded into the game by the journeys that end it while a save is held up, this brings the troubles of a bad day
// that a test cannot arrange from outside:
//   HOLD_SYNC_OF=NAME     the sync of every file whose path holds NAME never returns, as on a disk that hangs,
//                         from the moment that the file HOLD_SYNC_FROM names exists, if it names one
//   NO_NEW_THREADS=1      no thread can be started, as when the process has used up its share
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

bool isHeld(int file) {
    const char* name = std::getenv("HOLD_SYNC_OF");
    const char* from = std::getenv("HOLD_SYNC_FROM");
    if (!name || !*name || (from && ::access(from, F_OK) != 0)) return false;
    char link[64], path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    return std::strstr(path, name) != nullptr;
}

[[noreturn]] void holdForever() {
    for (;;) ::pause();
}

}  // namespace

extern "C" {

int fsync(int file) {
    static auto* const real = next<int(int)>("fsync");
    if (isHeld(file)) holdForever();
    return real(file);
}

int fdatasync(int file) {
    static auto* const real = next<int(int)>("fdatasync");
    if (isHeld(file)) holdForever();
    return real(file);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) {
    static auto* const real = next<int(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    const char* none = std::getenv("NO_NEW_THREADS");
    if (none && *none == '1') return EAGAIN;
    return real(thread, attributes, start, argument);
}

}  // extern "C"
