#pragma once

#include <string>

namespace engine {

// The sound device: short effects held in memory, and one streamed tune. Paths are whole paths.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // False when the file cannot be decoded.
    virtual bool loadEffect(const std::string& path) = 0;
    // Of a loaded effect. Answers the play's id, which is never 0.
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float gain) = 0;
    virtual void stopEffect(unsigned play) = 0;
    virtual void stopAllEffects() = 0;
    // False when the file cannot be decoded.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
};

class NullAudioDevice : public AudioDevice {
public:
    bool loadEffect(const std::string& /*path*/) override { return true; }
    unsigned playEffect(const std::string& /*path*/, bool /*loop*/, float /*pitch*/, float /*gain*/) override {
        return ++lastPlay_;
    }
    void stopEffect(unsigned /*play*/) override {}
    void stopAllEffects() override {}
    bool playMusic(const std::string& /*path*/, bool /*loop*/) override { return true; }
    void stopMusic() override {}

private:
    unsigned lastPlay_ = 0;
};

}  // namespace engine
