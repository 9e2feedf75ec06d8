#pragma once

#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Typed values by key, kept in one file of the writable folder. Changes reach the disk together, at `flush`,
// so a crash leaves either all of them or none. Keys that the program never asks for are kept.
class UserDefaults {
public:
    static constexpr const char* kFileName = "UserDefaults.xml";

    static UserDefaults& get();
    // A file that cannot be read or parsed is set aside, and the store starts empty.
    explicit UserDefaults(std::string path);
    bool wasDamaged() const { return damaged_; }

    // A value that is not of the type asked for reads as the fallback.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    // Writes the file if anything has changed. A failure is logged, and the next flush tries again.
    bool flush();
    // Why the last save did not reach the disk; empty once one has. Each change of it is posted under this name.
    std::error_code saveProblem() const { return saveProblem_; }
    static constexpr const char* kSaveProblemChanged = "event_save_problem_changed";

private:
    bool load();
    bool noteSaveProblem(std::error_code problem);

    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
    bool changed_ = false;
    bool damaged_ = false;
    bool blocked_ = false;  // by a damaged file that could not be set aside
    std::error_code saveProblem_;
};

}  // namespace engine
