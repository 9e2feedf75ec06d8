#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/SoundEnum.h"

namespace aiora {

class AudioManager;
class Settings;

// The game's one way to make a sound. Music starts at once; effects are queued and started by the frame's pump,
// one at a time, so that a busy moment does not turn into noise.
class Audio {
public:
    static constexpr char kMenuMusic[] = "musics/rope_menu.mp3";

    static Audio* getAudio();
    // The list is never empty.
    static SoundEnum getRandomSoundFromVec(const std::vector<SoundEnum>& sounds);

    explicit Audio(Settings* settings);
    ~Audio();

    void playSound(SoundEnum sound, float volume = 1, float pitch = 1);
    void playSoundWithDelay(SoundEnum sound, float delay, float volume = 1, float pitch = 1);
    // Stops the instance that started last.
    void stopSound(SoundEnum sound);
    void stopAllSounds();
    void preLoadSoundEffects();
    void playSoundsForThisFrame(float dt);

    void playMusic(const std::string& path);
    void playPreviousMusic();
    void preLoadMusic(const std::string& path);
    void stopMusic();

private:
    std::unique_ptr<AudioManager> manager_;
    std::string previousMusic_ = kMenuMusic;
};

}  // namespace aiora
