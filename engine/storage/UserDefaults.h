#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/SaveWriter.h"

namespace engine {

// Typed values by key, kept in one file of the writable folder. Changes reach the disk together, after `flush`,
// so a crash leaves either all of them or none. Keys that the program never asks for are kept. Main thread only.
class UserDefaults {
public:
    static constexpr const char* kFileName = "UserDefaults.xml";

    static UserDefaults& get();
    // A file that cannot be read or parsed is set aside, and the store starts empty. The writer outlives the store.
    UserDefaults(std::string path, SaveWriter& writer);
    // Waits until what was flushed is written.
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;
    bool wasDamaged() const { return damaged_; }

    // A value that is not of the type asked for reads as the fallback.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    // Takes what has changed and hands it to the writer, so that the frame does not wait for the disk. A failure is
    // logged, learnt of at the start of a later frame, and tried again.
    void flush();
    // Returns once everything flushed is on disk or has failed, or the writer gave up on a disk that does not answer,
    // and answers whether this file's last save went well. For whatever must not be lost if the process ends now: the
    // background, the end, a test that reads the file.
    bool waitUntilWritten();
    // Why a save did not reach the disk, of this file or of any other that the writer keeps; empty once each has. Each
    // change of it is posted under this name.
    std::error_code saveProblem() const;
    static constexpr const char* kSaveProblemChanged = SaveWriter::kProblemChanged;

    // Counts the changes, so that what depends on one reaching the disk can ask whether it has: a change is on disk
    // once a save of its revision, or of a later one, is.
    std::uint64_t revision() const { return revision_; }
    bool isOnDisk(std::uint64_t revision) const;

private:
    // What became of the saves, left by the writer for the main thread.
    struct Outcome {
        mutable std::mutex lock;
        std::uint64_t written = 0;  // the newest revision on disk
        bool failed = false;        // since the main thread last looked
    };

    bool load();
    std::string serialise() const;
    void learnOutcome();
    void noteBlocked();

    std::string path_;
    SaveWriter& writer_;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
    std::map<std::string, std::string, std::less<>> values_;
    std::uint64_t revision_ = 0;
    bool changed_ = false;
    bool damaged_ = false;
    bool blocked_ = false;  // by a damaged file that could not be set aside
    bool toldBlocked_ = false;
};

}  // namespace engine
