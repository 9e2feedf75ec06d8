#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

std::atomic<bool> showDebug = false;
std::mutex lock;
std::function<void(std::string_view)> currentListener;

}  // namespace

void setVerbose(bool verbose) {
    showDebug = verbose;
}

void setListener(std::function<void(std::string_view)> listener) {
    const std::scoped_lock guard(lock);
    currentListener = std::move(listener);
}

void write(Severity severity, fmt::string_view format, fmt::format_args args) {
    const std::scoped_lock guard(lock);
    if (currentListener) {
        currentListener(fmt::vformat(format, args));
    } else if (severity == Severity::Error || showDebug) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, fmt::vformat(format, args).c_str());
    }
}

}  // namespace engine::log
