#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

// Files may grow no larger than `bytes` while it exists, as on a disk that is nearly full. A write past that raises a
// signal, which is ignored; a JVM in the process ignores it already, and keeps its own handler.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        struct sigaction current {};
        ::sigaction(SIGXFSZ, nullptr, &current);
        ignoresSignal_ = current.sa_handler == SIG_DFL;
        if (ignoresSignal_) std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        if (ignoresSignal_) std::signal(SIGXFSZ, SIG_DFL);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
    bool ignoresSignal_ = false;
};

}  // namespace testing_support
