#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MusicStream;

// Sound through OpenAL: a fixed set of voices for effects, and a stream for the music. An effect that is stopped, or
// whose voice a new one takes, dies away over a moment instead of stopping midway through a wave, which ticks.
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
    // The samples are kept beside the buffer, since OpenAL gives none back, for the moment in which one dies away.
    struct Effect {
        unsigned buffer = 0;
        int channels = 1;
        int rate = 0;
        std::vector<float> samples;
    };
    struct Voice {
        unsigned source = 0;
        unsigned play = 0;
        const Effect* effect = nullptr;
    };
    // Plays the last moment of a voice that was cut short, falling to silence.
    struct Fade {
        unsigned source = 0;
        unsigned buffer = 0;
    };

    Voice& freeVoice();
    void fadeAway(Voice& voice);
    // The tune that plays gives way, dying away on its own while another may start.
    void retireMusic();

    std::unique_ptr<Context> context_;
    std::map<std::string, Effect> effects_;
    std::vector<Voice> voices_;
    std::vector<Fade> fades_;
    std::size_t nextFade_ = 0;
    std::unique_ptr<MusicStream> music_;
    std::vector<std::unique_ptr<MusicStream>> fading_;
    unsigned lastPlay_ = 0;
};

}  // namespace engine
