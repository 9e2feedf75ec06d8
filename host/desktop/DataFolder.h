#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace aiora {

// The folder of one player's progress, held against other copies of the game, which would overwrite each other's saves.
class DataFolder {
public:
    // $XDG_DATA_HOME/aiora, or ~/.local/share/aiora.
    static std::string defaultPath();

    // Makes the folder, and its parents, if need be. Throws std::runtime_error when its name is not UTF-8, or leaves
    // no room for the names of the files in it, or when it cannot be written, held against other copies, or is in use.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    // Takes away the folders that it made if they are still empty, as after a start that failed.
    ~DataFolder();

    const std::string& path() const { return path_; }

private:
    void lockAgainstOtherCopies();
    void removeMade() const;

    std::string path_;
    // Deepest first.
    std::vector<std::filesystem::path> made_;
    int lock_ = -1;
};

}  // namespace aiora
