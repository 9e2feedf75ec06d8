#include "DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Utf8.h"

namespace aiora {
namespace {

// The longest name that a save writes under the folder, with what leads to it: the sandbox's score list, as the Java
// layer replaces it, comes to 49 characters. A folder whose path leaves no room for it would lose every save.
constexpr std::size_t kLongestSavedName = 64;
constexpr std::string_view kProbePrefix = "/.probe-", kProbeTag = "XXXXXX";

// Only trying tells: permissions say nothing of a full or read-only disk, nor of a path too long for the files in it.
// The Java layer names its files from the absolute path.
bool canWriteIn(const std::string& folder) {
    const std::size_t padding = kLongestSavedName + 1 - kProbePrefix.size() - kProbeTag.size();
    std::error_code ignored;
    std::string probe = std::filesystem::absolute(folder, ignored).string();
    probe.append(kProbePrefix).append(padding, '-').append(kProbeTag);
    const int file = ::mkstemp(probe.data());
    if (file < 0) return false;
    ::unlink(probe.c_str());
    const bool written = ::write(file, "?", 1) == 1;
    return ::close(file) == 0 && written;
}

// The Java layer keeps a path as UTF-16, so a name that is not UTF-8 would reach it changed, and it would keep its
// files in a folder beside this one.
bool isUtf8(const std::string& text) {
    constexpr char32_t kLastCharacter = 0x10FFFF, kSurrogates = 0xD800, kSurrogatesEnd = 0xE000;
    std::string again;
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character > kLastCharacter || (character >= kSurrogates && character < kSurrogatesEnd)) return false;
        engine::appendUtf8(again, character);
    }
    return again == text;
}

// Every byte that is not printable ASCII as \xHH, so that the line shows what the name holds.
std::string shown(const std::string& text) {
    std::string plain;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        plain += code >= ' ' && code < 0x7F ? std::string(1, byte) : fmt::format("\\x{:02X}", code);
    }
    return plain;
}

// Those of `folder` and its parents that are not there yet, deepest first.
std::vector<std::filesystem::path> missingFolders(const std::string& folder) {
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
         path.has_relative_path() && !std::filesystem::exists(path, error); path = path.parent_path()) {
        if (path.has_filename()) missing.push_back(path);
    }
    return missing;
}

}  // namespace

std::string DataFolder::defaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/aiora";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/aiora";
    throw std::runtime_error("there is no home folder to keep progress in; name one with --data");
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    if (!isUtf8(path_)) {
        throw std::runtime_error("the data folder's name " + shown(path_) +
                                 " is not UTF-8, which the game cannot keep its files under; name another with --data");
    }
    made_ = missingFolders(path_);
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (!error && !canWriteIn(path_)) error.assign(errno, std::generic_category());
    if (error) {
        removeMade();
        throw std::system_error(error, "cannot write to the data folder " + path_);
    }

    lockAgainstOtherCopies();
}

// A folder that cannot be held cannot keep a second copy out, so the game does not start on it: two copies would each
// overwrite the other's progress.
void DataFolder::lockAgainstOtherCopies() {
    lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
    const std::error_code error(errno, std::generic_category());
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
    if (error == std::errc::operation_would_block)
        throw std::runtime_error("another copy of the game is using " + path_);
    removeMade();
    throw std::system_error(error, "cannot hold the data folder " + path_ + " against a second copy of the game");
}

// Still holding the lock, so that no other copy is starting in a folder that goes.
DataFolder::~DataFolder() {
    removeMade();
    ::close(lock_);
}

void DataFolder::removeMade() const {
    for (const std::filesystem::path& folder : made_) {
        if (::rmdir(folder.c_str()) != 0) return;
    }
}

}  // namespace aiora
