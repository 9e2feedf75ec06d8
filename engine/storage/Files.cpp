#include "engine/storage/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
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
    Descriptor() = default;
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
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
    int number_ = -1;
};

std::string withSeparator(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

std::string lastError() {
    return std::generic_category().message(errno);
}

// A temporary's name is the file's, a mark and a tag drawn at random, so that nothing that lies beside the file, left
// by a crash or planted there, can stand in the way of a save; the tag is drawn again if the name is taken.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kTagLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTagLength = 6;
constexpr int kMostTags = 32;
// What saves wrote before they drew their tags.
constexpr std::string_view kOldTemporaryMark = ".tmp";

std::string temporaryBeside(const std::string& path) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kTagLetters.size() - 1);
    std::string name = path + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kTagLength; ++i) name += kTagLetters[letter(random)];
    return name;
}

bool isTemporaryOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file)) return false;
    name.remove_prefix(file.size());
    if (!name.starts_with(kTemporaryMark)) return false;
    name.remove_prefix(kTemporaryMark.size());
    return name.size() == kTagLength && name.find_first_not_of(kTagLetters) == std::string_view::npos;
}

bool isPlainFile(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The steps of one save. Each is checked, and the first that fails tells what stood in the way.
class Save {
public:
    Save(std::string path, std::string_view content) : path_(std::move(path)), content_(content) {}

    bool run() { return createTemporary() && write() && replace() && syncFolder(); }
    // After a failure: the step and the reason, for the log.
    const std::string& failure() const { return failure_; }
    std::error_code error() const { return error_; }
    // The temporary of a failed save is not left behind.
    ~Save() {
        if (error_ && !replaced_ && file_.isOpen()) ::unlink(temporary_.c_str());
    }
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

private:
    // A new file, never one that was there: a link planted in its place would have the save written wherever it
    // points.
    bool createTemporary() {
        constexpr int kFresh = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
        for (int tries = 0; tries < kMostTags && !file_.isOpen(); ++tries) {
            temporary_ = temporaryBeside(path_);
            file_ = Descriptor(temporary_, kFresh);
            if (!file_.isOpen() && errno != EEXIST) break;
        }
        return file_.isOpen() || fail(fmt::format("cannot create {}", temporary_));
    }

    bool write() {
        for (std::string_view rest = content_; !rest.empty();) {
            const ssize_t written = ::write(file_.number(), rest.data(), rest.size());
            if (written < 0 && errno != EINTR) return fail(fmt::format("cannot write {}", temporary_));
            if (written > 0) rest.remove_prefix(written);
        }
        return ::fsync(file_.number()) == 0 || fail(fmt::format("cannot write {}", temporary_));
    }

    bool replace() {
        if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
            return fail(fmt::format("cannot replace it with {}", temporary_));
        }
        replaced_ = true;
        return true;
    }

    // A folder that may be written and not read cannot be opened to sync; its whole file system is synced instead,
    // which also makes the new name durable.
    bool syncFolder() {
        const Descriptor folder(pathBeside(path_, "."), O_RDONLY | O_DIRECTORY);
        const bool synced = folder.isOpen() ? ::fsync(folder.number()) == 0 : ::syncfs(file_.number()) == 0;
        return (synced || fail("cannot make the new file durable")) &&
               (file_.close() || fail(fmt::format("cannot close {}", path_)));
    }

    bool fail(std::string step) {
        error_.assign(errno, std::generic_category());
        failure_ = fmt::format("{}: {}", step, error_.message());
        return false;
    }

    std::string path_;
    std::string_view content_;
    std::string temporary_;
    Descriptor file_;
    bool replaced_ = false;
    std::error_code error_;
    std::string failure_;
};

struct ResourceKind {
    std::string_view extension;
    std::size_t mostBytes;
};

// Far above any resource of the game, whose largest picture has 0.6 MB and whose largest text 23 KB, so that only a
// damaged or foreign file is refused, before it costs the memory and the time that its size would. Sounds are decoded
// a few seconds at a time, whatever their size.
constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::array kResourceKinds{
    ResourceKind{".png", 64 * kMegabyte}, ResourceKind{".jpg", 64 * kMegabyte},  ResourceKind{".xml", 4 * kMegabyte},
    ResourceKind{".fnt", 4 * kMegabyte},  ResourceKind{".plist", 4 * kMegabyte}, ResourceKind{".pshs", 4 * kMegabyte},
};
constexpr std::size_t kMostBytesOfOtherResources = 64 * kMegabyte;

std::size_t mostBytesOfResource(std::string_view file) {
    const auto kind = std::ranges::find_if(kResourceKinds,
                                           [file](const ResourceKind& kind) { return file.ends_with(kind.extension); });
    return kind != kResourceKinds.end() ? kind->mostBytes : kMostBytesOfOtherResources;
}

bool isNewlyMissing(std::string_view name) {
    const std::scoped_lock guard(missingLock);
    return missing.emplace(name).second;
}

// Temporaries that a crash left of this file; only plain files under its own names, never a link or a folder.
void removeLeftovers(const std::string& path) {
    const std::string file = path.substr(path.rfind('/') + 1);
    if (const std::string old = path + std::string(kOldTemporaryMark); isPlainFile(old)) ::unlink(old.c_str());
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(pathBeside(path, ".").c_str()), ::closedir);
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string name = pathBeside(path, entry->d_name);
        if (isTemporaryOf(entry->d_name, file) && isPlainFile(name)) ::unlink(name.c_str());
    }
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

std::optional<std::string> readFile(const std::string& path, std::size_t mostBytes) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    if (static_cast<std::size_t>(status.st_size) > mostBytes) return {};
    std::string content(status.st_size, '\0');
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count = ::read(file.number(), &content[done], content.size() - done);
        if (count == 0 || (count < 0 && errno != EINTR)) return {};
        if (count > 0) done += count;
    }
    return content;
}

std::optional<std::string> readResource(std::string_view file) {
    const std::string path = resourcePath(file);
    const std::size_t mostBytes = mostBytesOfResource(file);
    if (struct stat status{};
        ::stat(path.c_str(), &status) == 0 && static_cast<std::size_t>(status.st_size) > mostBytes) {
        if (isNewlyMissing(file)) {
            log::error("{} is too large to be one of the game's resources: {} bytes, where {} would be plenty", file,
                       status.st_size, mostBytes);
        }
        return {};
    }
    auto content = readFile(path, mostBytes);
    if (!content) reportMissing(file);
    return content;
}

SaveResult writeFileAtomically(const std::string& path, std::string_view content) {
    // One save at a time, so that none takes another's temporary for a crash's leftover.
    const std::scoped_lock guard(writeLock);
    Save save(path, content);
    if (!save.run()) {
        log::error("cannot save {}: {}", path, save.failure());
        return {save.error()};
    }
    removeLeftovers(path);
    return {};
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
