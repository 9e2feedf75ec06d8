#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MusicStream;

// Sound through OpenAL: a fixed set of voices for effects, and a stream for the music.
class OpenAlDevice : public AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // The system's sound device; null when there is none.
    static std::unique_ptr<OpenAlDevice> open();
    // A device whose mono output is asked for with `render` instead of being played.
    static std::unique_ptr<OpenAlDevice> openLoopback();

    struct Context;
    explicit OpenAlDevice(std::unique_ptr<Context> context);
    ~OpenAlDevice() override;

    std::vector<float> render(int samples);

    bool loadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float gain) override;
    void stopEffect(unsigned play) override;
    void stopAllEffects() override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;

private:
    struct Voice {
        unsigned source = 0;
        unsigned play = 0;
    };

    Voice& freeVoice();
    // The tune that plays gives way, dying away on its own while another may start.
    void retireMusic();

    std::unique_ptr<Context> context_;
    std::map<std::string, unsigned> buffers_;
    std::vector<Voice> voices_;
    std::unique_ptr<MusicStream> music_;
    std::vector<std::unique_ptr<MusicStream>> fading_;
    unsigned lastPlay_ = 0;
};

}  // namespace engine
