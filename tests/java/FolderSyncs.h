#pragma once

#include <string>

namespace testing_support {

// While one lives, every sync of the folder that it names fails, as on a file system that cannot sync a folder:
// what was renamed into it is there, but a crash might still take it away.
class FailingFolderSyncs {
public:
    explicit FailingFolderSyncs(const std::string& folder);
    ~FailingFolderSyncs();
    FailingFolderSyncs(const FailingFolderSyncs&) = delete;
    FailingFolderSyncs& operator=(const FailingFolderSyncs&) = delete;
};

}  // namespace testing_support
