#pragma once

#include <future>
#include <string>

#include "engine/storage/SaveWriter.h"

namespace testing_support {

// The writer's thread, held in the middle of a save until the test lets it go. What is asked meanwhile waits.
class HeldWriter {
public:
    HeldWriter(engine::SaveWriter& writer, const std::string& path) {
        std::promise<void> entered;
        writer.save(path, "holding", [&entered, released = release_.get_future().share()](engine::SaveResult) {
            entered.set_value();
            released.wait();
        });
        entered.get_future().wait();
    }
    ~HeldWriter() { letGo(); }
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;

    void letGo() {
        if (!released_) release_.set_value();
        released_ = true;
    }

private:
    std::promise<void> release_;
    bool released_ = false;
};

}  // namespace testing_support
