#include "engine/storage/SaveWriter.h"

#include <algorithm>
#include <utility>

namespace engine {

SaveWriter::~SaveWriter() {
    waitUntilWritten();
}

void SaveWriter::save(std::string path, std::string content, Done done) {
    const std::scoped_lock guard(lock_);
    const auto waiting = std::ranges::find(waiting_, path, &Job::path);
    if (waiting != waiting_.end()) {
        waiting->content = std::move(content);
        waiting->done = std::move(done);
        return;
    }
    waiting_.push_back({std::move(path), std::move(content), std::move(done)});
    if (std::exchange(running_, true)) return;
    // A thread that has run out of work has already let go of the lock for good, so that joining it is quick.
    if (thread_.joinable()) thread_.join();
    thread_ = std::thread(&SaveWriter::writeAll, this);
}

void SaveWriter::waitUntilWritten() {
    std::unique_lock guard(lock_);
    idle_.wait(guard, [this] { return !running_; });
    // No thread is left behind, so that a process that forks now gives its child a writer that works.
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::writeAll() {
    std::unique_lock guard(lock_);
    while (!waiting_.empty()) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        guard.unlock();
        const SaveResult saved = writeFileAtomically(job.path, job.content);
        if (job.done) job.done(saved);
        guard.lock();
    }
    running_ = false;
    idle_.notify_all();
}

}  // namespace engine
