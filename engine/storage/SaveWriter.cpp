#include "engine/storage/SaveWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"

namespace engine {

// Shared with the thread, so that a thread left behind in a sync that never returns outlives the writer safely.
struct SaveWriter::State {
    struct Job {
        std::string path, content;
        std::vector<Done> told;
    };

    // Under the lock, with work waiting and no thread running.
    void start(std::unique_lock<std::mutex>& guard, const std::shared_ptr<State>& self) {
        running = true;
        // A thread that has run out of work has already let go of the lock for good, so that joining it is quick.
        if (thread.joinable()) thread.join();
        try {
            thread = std::thread(&State::writeAll, self);
            return;
        } catch (const std::system_error& error) {
            if (!std::exchange(threadless, true)) {
                log::error("cannot start the thread that writes saves ({}); the game writes them itself", error.what());
            }
        }
        guard.unlock();
        writeAll(self);
        guard.lock();
    }

    static void writeAll(const std::shared_ptr<State>& self) {
        State& state = *self;
        std::unique_lock guard(state.lock);
        while (!state.waiting.empty()) {
            Job job = std::move(state.waiting.front());
            state.waiting.pop_front();
            state.writing = job.path;
            guard.unlock();
            const SaveResult saved = writeFileAtomically(job.path, job.content);
            for (const Done& done : job.told) {
                if (done) done(saved);
            }
            guard.lock();
            state.writing.clear();
            state.stuck = false;
            state.noteOutcome(self, std::move(job), saved);
        }
        state.running = false;
        state.idle.notify_all();
    }

    void noteOutcome(const std::shared_ptr<State>& self, Job job, SaveResult saved) {
        const std::error_code before = firstProblem();
        if (saved) {
            problems.erase(job.path);
        } else {
            problems[job.path] = saved.error;
            // Unless a newer save of the file waits already, which will carry its callers too.
            const auto newer = std::ranges::find(waiting, job.path, &Job::path);
            if (newer == waiting.end()) {
                failed.push_back(std::move(job));
            } else {
                newer->told.insert(newer->told.begin(), job.told.begin(), job.told.end());
            }
        }
        if (firstProblem() == before) return;
        Director::post([weak = std::weak_ptr(self)] {
            if (weak.lock()) notifications::post(kProblemChanged);
        });
    }

    void retryFailed() {
        for (Job& job : std::exchange(failed, {})) waiting.push_back(std::move(job));
    }

    std::error_code firstProblem() const { return problems.empty() ? std::error_code() : problems.begin()->second; }

    std::mutex lock;
    std::condition_variable idle;
    std::deque<Job> waiting;
    // The newest content of each file whose save failed, with its callers, until it is tried again.
    std::vector<Job> failed;
    std::map<std::string, std::error_code, std::less<>> problems;
    std::string writing;
    bool running = false;
    // A wait gave up on what is being written.
    bool stuck = false;
    bool threadless = false;  // and has said so
    std::thread thread;
};

SaveWriter::SaveWriter() : state_(std::make_shared<State>()) {}

SaveWriter::~SaveWriter() {
    if (waitUntilWritten()) return;
    const std::scoped_lock guard(state_->lock);
    if (state_->thread.joinable()) state_->thread.detach();
}

void SaveWriter::save(std::string path, std::string content, Done done) {
    State& state = *state_;
    std::unique_lock guard(state.lock);
    const auto waiting = std::ranges::find(state.waiting, path, &State::Job::path);
    if (waiting != state.waiting.end()) {
        waiting->content = std::move(content);
        waiting->told.push_back(std::move(done));
        return;
    }
    State::Job job{.path = std::move(path), .content = std::move(content), .told = {}};
    if (const auto failed = std::ranges::find(state.failed, job.path, &State::Job::path);
        failed != state.failed.end()) {
        job.told = std::move(failed->told);
        state.failed.erase(failed);
    }
    job.told.push_back(std::move(done));
    state.waiting.push_back(std::move(job));
    state.retryFailed();
    if (!state.running) state.start(guard, state_);
}

bool SaveWriter::waitUntilWritten() {
    State& state = *state_;
    std::unique_lock guard(state.lock);
    if (state.stuck) return false;
    if (!state.idle.wait_for(guard, kLongestWait, [&state] { return !state.running; })) {
        state.stuck = true;
        log::error("gave up waiting for {} to be saved after {} s: it holds its previous save or the new one",
                   state.writing, kLongestWait.count());
        return false;
    }
    // No thread is left behind, so that a process that forks now gives its child a writer that works.
    if (state.thread.joinable()) state.thread.join();
    return true;
}

std::error_code SaveWriter::problem() const {
    const std::scoped_lock guard(state_->lock);
    return state_->firstProblem();
}

std::error_code SaveWriter::problemOf(const std::string& path) const {
    const std::scoped_lock guard(state_->lock);
    const auto found = state_->problems.find(path);
    return found == state_->problems.end() ? std::error_code() : found->second;
}

}  // namespace engine
