#pragma once

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/backend/SoundFile.h"

namespace engine {

// A tune that plays for as long as this exists. A thread of its own decodes it a little ahead,
// so that it does not stutter while the main thread loads a scene. It rises from silence when it starts, and dies
// away when it stops, since a wave cut off anywhere but at zero is heard as a tick.
class MusicStream {
public:
    MusicStream(std::unique_ptr<SoundFile> file, bool loop);
    ~MusicStream();

    // Decodes into the buffers that have been played.
    void refill();
    // Plays on only for the moment that it takes to die away from where it is.
    void fadeOut();
    bool isSilent() const;

private:
    void queue(unsigned buffer, std::vector<float> samples);
    void keepFilled(const std::stop_token& stop);
    std::vector<float> tail(int offset) const;

    std::unique_ptr<SoundFile> file_;
    bool loop_;
    bool fading_ = false;
    unsigned source_ = 0;
    std::array<unsigned, 4> buffers_{};
    // What each queued buffer holds, in the order of the queue, for the fade that may start inside any of them.
    std::deque<std::vector<float>> queued_;
    std::mutex lock_;
    std::jthread decoder_;
};

}  // namespace engine
