#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/backend/SoundFile.h"

namespace engine {

// A tune that plays for as long as this exists. A thread of its own decodes it a little ahead,
// so that it does not stutter while the main thread loads a scene.
class MusicStream {
public:
    MusicStream(std::unique_ptr<SoundFile> file, bool loop);
    ~MusicStream();

    // Decodes into the buffers that have been played.
    void refill();

private:
    void queue(unsigned buffer);
    void keepFilled(const std::stop_token& stop);

    std::unique_ptr<SoundFile> file_;
    bool loop_;
    unsigned source_ = 0;
    std::array<unsigned, 4> buffers_{};
    std::mutex lock_;
    std::jthread decoder_;
};

}  // namespace engine
