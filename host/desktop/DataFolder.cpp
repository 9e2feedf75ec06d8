#include "DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace aiora {
namespace {

// Only trying tells: permissions say nothing of a full or read-only disk.
bool canWriteIn(const std::string& folder) {
    std::string probe = folder + "/.probe-XXXXXX";
    const int file = ::mkstemp(probe.data());
    if (file < 0) return false;
    ::unlink(probe.c_str());
    const bool written = ::write(file, "?", 1) == 1;
    return ::close(file) == 0 && written;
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

DataFolder::DataFolder(std::string path) : path_(std::move(path)), made_(missingFolders(path_)) {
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
