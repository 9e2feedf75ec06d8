#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/SoundEnum.h"

namespace aiora {

class ISettings;
struct Sound;

// The queues behind Audio. At most one effect starts in a frame, and never right after the last: an ordinary
// effect that misses its frame is dropped, an important one waits for its turn.
class AudioManager {
public:
    explicit AudioManager(ISettings* settings);

    void playSound(SoundEnum sound, float volume, float pitch);
    void playSoundWithDelay(SoundEnum sound, float delay, float volume, float pitch);
    void stopSound(SoundEnum sound);
    void stopAllSounds();
    void preLoadSoundEffects();
    void playSoundsForThisFrame(float dt);

    void playMusic(const std::string& path, bool loop);
    void preLoadMusic(const std::string& path);
    void stopMusic();

private:
    struct SoundWithVolume {
        const Sound* sound;
        float volume, pitch, delay;
    };
    using Queue = std::vector<SoundWithVolume>;

    static constexpr float TIME_BETWEEN_SOUNDS_ON_ANDROID = 0.05f;
    static constexpr float TIME_BETWEEN_SOUNDS_ON_SGS2 = 0.125f;

    static std::size_t getHighestPrioritySound(const Queue& queue);
    void playSoundOrAddToQueueImpl(const SoundWithVolume& request);
    void queueDueDelayedSounds(float dt);
    void playAndRemoveSound_IfEnoughTimePassed(Queue& queue, std::size_t index);
    void playSoundInEngineImpl(const SoundWithVolume& request);
    bool isBackgroundChannelOn() const;

    ISettings* settings_;
    Queue delayed_;
    Queue normalQueue_;
    Queue highQueue_;
    std::array<unsigned, kSoundCount> lastPlayIds_{};
    float timeSinceLastSound_ = 0;
    float timeBetweenSounds_ = TIME_BETWEEN_SOUNDS_ON_ANDROID;
    bool effectsPreloaded_ = false;
};

}  // namespace aiora
