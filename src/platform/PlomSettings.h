#pragma once

#include <memory>
#include <string>

namespace aiora {

struct PlomSettingsVariables;

// Texts by key in a small XML file of the writable folder, for what is too bulky for the user defaults.
// Changes stay in memory until flush. Any thread may use a store.
class PlomSettings {
public:
    // Creates a missing file. A damaged one is set aside, and the store goes on with what could be read of it.
    // The flag has no effect.
    static std::unique_ptr<PlomSettings> getSettings(const std::string& fileName, bool flag);
    static bool isXMLFileExist(const std::string& path);
    static bool createXMLFile(const std::string& path);

    explicit PlomSettings(std::unique_ptr<PlomSettingsVariables> variables);
    ~PlomSettings();

    // A key must be a valid XML element name.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;
    void setStringForKey(const std::string& key, const std::string& value);
    void flush();
    const std::string& getXMLFilePath() const;

private:
    std::unique_ptr<PlomSettingsVariables> variables_;
};

}  // namespace aiora
