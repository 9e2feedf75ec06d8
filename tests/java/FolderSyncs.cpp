#include "FolderSyncs.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>

namespace testing_support {
namespace {

// The folder whose syncs fail, by its device and inode; none while both are 0.
std::atomic<dev_t> failingDevice = 0;
std::atomic<ino_t> failingInode = 0;

bool syncFails(int file) {
    struct stat status {};
    return failingInode != 0 && ::fstat(file, &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_dev == failingDevice && status.st_ino == failingInode;
}

}  // namespace

FailingFolderSyncs::FailingFolderSyncs(const std::string& folder) {
    struct stat status {};
    EXPECT_EQ(::stat(folder.c_str(), &status), 0) << folder;
    failingDevice = status.st_dev;
    failingInode = status.st_ino;
}

FailingFolderSyncs::~FailingFolderSyncs() {
    failingInode = 0;
    failingDevice = 0;
}

}  // namespace testing_support

// The program's own definition comes first for every library in it, the JVM's included.
extern "C" int fsync(int file) {
    static auto* const real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (testing_support::syncFails(file)) {
        errno = EIO;
        return -1;
    }
    return real(file);
}
