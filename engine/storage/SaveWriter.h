#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/storage/Files.h"

namespace engine {

// Writes saves on a thread of its own, so that no frame waits for the disk while a save is synced. Saves go out in the
// order asked; one that still waits when its file is saved again takes the newer content, since only the newest counts.
class SaveWriter {
public:
    // Told on the writer's thread, which it must not wait for.
    using Done = std::function<void(SaveResult)>;

    SaveWriter() = default;
    // Writes whatever still waits.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // As writeFileAtomically, later. The thread runs only while there is something to write.
    void save(std::string path, std::string content, Done done);
    // Returns once every save asked for is on disk or has failed, and has been told. Any thread but the writer's may
    // call these two.
    void waitUntilWritten();

private:
    struct Job {
        std::string path, content;
        Done done;
    };

    void writeAll();

    std::mutex lock_;
    std::condition_variable idle_;
    std::deque<Job> waiting_;
    bool running_ = false;
    std::thread thread_;
};

}  // namespace engine
