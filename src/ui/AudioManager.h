#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/SoundEnum.h"

namespace aiora {

class ISettings;
struct AudioManagerVariables;
struct SoundWithVolume;

// The queues behind Audio. At most one effect starts in a frame, and never right after the last: an ordinary
// effect that misses its frame is dropped, an important one waits for its turn.
class AudioManager {
public:
    explicit AudioManager(ISettings* settings);
    ~AudioManager();

    void playSound(SoundEnum sound, float volume, float pitch);
    void playSoundWithDelay(SoundEnum sound, float delay, float volume, float pitch);
    void stopSound(SoundEnum sound);
    // Those that wait for their turn are dropped too.
    void stopAllSounds();
    void preLoadSoundEffects();
    void playSoundsForThisFrame(float dt);

    void playMusic(const std::string& path, bool loop);
    void preLoadMusic(const std::string& path);
    void stopMusic();

private:
    void playAndRemoveSound_IfEnoughTimePassed(std::vector<SoundWithVolume>& queue, std::size_t index);
    void playSoundInEngineImpl(const SoundWithVolume& request);
    bool isBackgroundChannelOn() const;

    std::unique_ptr<AudioManagerVariables> variables_;
};

}  // namespace aiora
