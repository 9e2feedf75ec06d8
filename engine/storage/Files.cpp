#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string resourceFolder, writableFolder;
std::mutex missingLock;
std::set<std::string, std::less<>> missing;
std::mutex writeLock;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        const int reason = errno;
        if (isOpen()) close();
        errno = reason;
    }

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }
    bool close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

std::string withSeparator(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

std::string lastError() {
    return std::generic_category().message(errno);
}

// A new file, never one that was there: a link planted in its place would have the save written wherever it points.
// A name left by a crash is only a name, and is removed once.
Descriptor createAfresh(const std::string& path) {
    constexpr int kFresh = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    Descriptor file(path, kFresh);
    if (file.isOpen() || errno != EEXIST || ::unlink(path.c_str()) != 0) return file;
    return Descriptor(path, kFresh);
}

bool writeDurably(const std::string& path, std::string_view content) {
    Descriptor file = createAfresh(path);
    if (!file.isOpen()) return false;
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return ::fsync(file.number()) == 0 && file.close();
}

bool syncFolderOf(const std::string& path) {
    const Descriptor folder(pathBeside(path, "."), O_RDONLY | O_DIRECTORY);
    return folder.isOpen() && ::fsync(folder.number()) == 0;
}

}  // namespace

void setFolders(const std::string& resources, const std::string& writable) {
    resourceFolder = withSeparator(resources);
    writableFolder = withSeparator(writable);
}

const std::string& writablePath() {
    return writableFolder;
}

std::string resourcePath(std::string_view file) {
    return resourceFolder + std::string(file);
}

std::string pathBeside(std::string_view neighbour, std::string_view file) {
    return std::string(neighbour.substr(0, neighbour.rfind('/') + 1)).append(file);
}

bool fileExists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    std::string content(status.st_size, '\0');
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count = ::read(file.number(), &content[done], content.size() - done);
        if (count == 0 || (count < 0 && errno != EINTR)) return {};
        if (count > 0) done += count;
    }
    return content;
}

std::optional<std::string> readResource(std::string_view file) {
    auto content = readFile(resourcePath(file));
    if (!content) reportMissing(file);
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    // The temporary name is fixed, so that crashes leave no litter; two threads must then take turns.
    const std::scoped_lock guard(writeLock);
    const std::string temporary = path + ".tmp";
    if (writeDurably(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0 && syncFolderOf(path)) {
        return true;
    }
    log::error("cannot save {}: {}", path, lastError());
    ::unlink(temporary.c_str());
    return false;
}

bool setAside(const std::string& path) {
    std::string name = path + ".damaged";
    for (int copy = 2; fileExists(name); ++copy) name = fmt::format("{}.damaged{}", path, copy);
    if (std::rename(path.c_str(), name.c_str()) != 0) {
        log::error("cannot read {}, nor move it out of the way: {}", path, lastError());
        return false;
    }
    log::error("cannot read {}; it is kept as {}", path, name);
    return true;
}

namespace {

bool isNewlyMissing(std::string_view name) {
    const std::scoped_lock guard(missingLock);
    return missing.emplace(name).second;
}

}  // namespace

void reportMissing(std::string_view name) {
    if (isNewlyMissing(name)) log::error("missing or unreadable: {}", name);
}

void noteMissing(std::string_view name) {
    isNewlyMissing(name);
}

std::vector<std::string> missingNames() {
    const std::scoped_lock guard(missingLock);
    return {missing.begin(), missing.end()};
}

void forgetMissing() {
    const std::scoped_lock guard(missingLock);
    missing.clear();
}

}  // namespace engine
