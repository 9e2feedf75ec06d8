#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The two folders that a game uses, and safe ways to read and write. Any thread may call these once the folders are
// set.
namespace engine {

void setFolders(const std::string& resources, const std::string& writable);

// Ends with a separator.
const std::string& writablePath();
std::string resourcePath(std::string_view file);
// The name of a file that lies in the same folder as `neighbour`.
std::string pathBeside(std::string_view neighbour, std::string_view file);

bool fileExists(const std::string& path);
// Nothing for a file that is not plain, or larger than `mostBytes`.
std::optional<std::string> readFile(const std::string& path, std::size_t mostBytes = SIZE_MAX);
// A resource that cannot be read is reported as missing. One larger than any of its kind is not read, and its line
// tells so.
std::optional<std::string> readResource(std::string_view file);

// What became of a save: true when it is on disk, else why not.
struct SaveResult {
    std::error_code error;
    explicit operator bool() const { return !error; }
};

// Replaces the file as a whole and durably. On failure the old file stays as it was, and an error that names the step
// and what stood in its way is logged.
SaveResult writeFileAtomically(const std::string& path, std::string_view content);
// Renames a file that cannot be understood to a name that is free, so that a new one destroys nothing.
bool setAside(const std::string& path);

// Notes a file or text key that was asked for and not found. Each name is logged once.
void reportMissing(std::string_view name);
// Notes it without a log line, for what the game expects to go missing now and then.
void noteMissing(std::string_view name);
std::vector<std::string> missingNames();
// Starts the record afresh, so that a test leaves none of its names to the next.
void forgetMissing();

}  // namespace engine
