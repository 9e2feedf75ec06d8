#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The log, on standard error. Any thread may write to it.
namespace engine::log {

void setVerbose(bool verbose);

// While a listener is set it receives every line, debug lines included, in place of standard error.
void setListener(std::function<void(std::string_view)> listener);

enum class Severity { Debug, Error };
void write(Severity severity, fmt::string_view format, fmt::format_args args);

// Shown only when verbose.
template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Severity::Debug, format, fmt::make_format_args(args...));
}

// Always shown: for what the player should know, such as a save that failed.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Severity::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine::log
