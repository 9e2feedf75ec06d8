#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "engine/storage/Files.h"

namespace engine {

// Writes saves on a thread of its own, so that no frame waits for the disk while a save is synced. Each file's saves
// reach the disk in the order asked: one that still waits when its file is saved again takes the newer content, since
// only the newest counts, and both callers are told once it is written. Nothing keeps an order between two files.
class SaveWriter {
public:
    // Told on the writer's thread, which it must not wait for, after each try: a save that failed is tried again with
    // the next save of any file, until one of its file goes through. Where no thread can start, the caller's is used.
    using Done = std::function<void(SaveResult)>;

    // A disk whose sync never returns must not keep the game from ending, nor from going to the background.
    static constexpr std::chrono::seconds kLongestWait{4};
    // Posted on the main thread when the answer of `problem` changes.
    static constexpr const char* kProblemChanged = "event_save_problem_changed";

    SaveWriter();
    // Writes whatever still waits, as long as waitUntilWritten would wait.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // As writeFileAtomically, later. The thread runs only while there is something to write. Any thread but the
    // writer's may call this and waitUntilWritten.
    void save(std::string path, std::string content, Done done);
    // Returns once every save asked for is on disk or has failed, and has been told; or, when a save takes longer than
    // kLongestWait, answers false with a line in the log that names its file. While that one still hangs, later waits
    // answer false at once.
    bool waitUntilWritten();

    // Why the newest save of some file did not reach the disk; empty once each file's has. Any thread.
    std::error_code problem() const;
    std::error_code problemOf(const std::string& path) const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace engine
