#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace aiora {

struct PlomSettingsVariables;

// Texts by key in a small XML file of the writable folder, for what is too bulky for the user defaults.
// Changes stay in memory until flush hands them to the engine's save writer. Any thread may use a store.
class PlomSettings {
public:
    // Creates a missing file. A damaged one is set aside, and the store goes on with what could be read of it.
    // Saves on their way are written first. The flag has no effect.
    static std::unique_ptr<PlomSettings> getSettings(const std::string& fileName, bool flag);
    static bool isXMLFileExist(const std::string& path);
    static bool createXMLFile(const std::string& path);

    explicit PlomSettings(std::unique_ptr<PlomSettingsVariables> variables);
    // Flushes, and waits as long as the writer waits for it.
    ~PlomSettings();

    // A key must be a valid XML element name.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;
    void setStringForKey(const std::string& key, const std::string& value);
    // Off the frame: the save is on disk a little later, or is tried again after a failure.
    void flush();
    const std::string& getXMLFilePath() const;

    // Counts the changes, as UserDefaults does, so that what depends on one reaching the disk can ask whether it has.
    std::uint64_t revision() const;
    bool isOnDisk(std::uint64_t revision) const;

private:
    std::unique_ptr<PlomSettingsVariables> variables_;
};

}  // namespace aiora
