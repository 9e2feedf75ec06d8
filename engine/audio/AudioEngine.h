#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Effects and background music by their names in the resource folder.
// A file that is missing or cannot be decoded is reported once, and stays silent.
class AudioEngine {
public:
    static AudioEngine& get();
    explicit AudioEngine(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

    void preloadEffect(std::string_view file) { load(file); }
    // Answers the play's id, or 0 when nothing plays.
    unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1, float gain = 1);
    void stopEffect(unsigned play) { device_->stopEffect(play); }
    void stopAllEffects() { device_->stopAllEffects(); }

    // Music is streamed, so this only checks that the file is there.
    void preloadBackgroundMusic(std::string_view file) const;
    void playBackgroundMusic(std::string_view file, bool loop);
    void stopBackgroundMusic() { device_->stopMusic(); }

    // A port sets this on devices that start effects slowly, so that the game can space them further apart.
    void setSlowAudio(bool slow) { slowAudio_ = slow; }
    bool isSlowAudio() const { return slowAudio_; }

private:
    bool load(std::string_view file);

    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, bool, std::less<>> playable_;
    bool slowAudio_ = false;
};

}  // namespace engine
