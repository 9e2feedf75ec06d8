/*
 * Passes requests for effects and music on to the AudioManager it owns. Its one piece of state is
 * the path of the latest music, so that a screen can bring that music back without knowing its
 * name. Callers reach the shared instance through Settings.
 */
#include "ui/Audio.h"

#include <cstdlib>

#include "app/Settings.h"
#include "ui/AudioManager.h"

namespace aiora {

Audio* Audio::getAudio() {
    return Settings::getSettingsSingleton()->getAudio();
}

SoundEnum Audio::getRandomSoundFromVec(const std::vector<SoundEnum>& sounds) {
    // The round draws its level from the same generator, so no number is spent where there is no choice.
    if (sounds.size() == 1) return sounds.front();
    // lrand48 gives no negative numbers, so the cast keeps the value and the remainder is a valid
    // index.
    return sounds[static_cast<std::size_t>(lrand48()) % sounds.size()];
}

Audio::Audio(Settings* settings) : manager_(std::make_unique<AudioManager>(settings)) {}

// Defined here because unique_ptr needs the complete AudioManager to delete it.
Audio::~Audio() = default;

void Audio::playSound(SoundEnum sound, float volume, float pitch) {
    manager_->playSound(sound, volume, pitch);
}

void Audio::playSoundWithDelay(SoundEnum sound, float delay, float volume, float pitch) {
    manager_->playSoundWithDelay(sound, delay, volume, pitch);
}

void Audio::stopSound(SoundEnum sound) {
    manager_->stopSound(sound);
}

void Audio::stopAllSounds() {
    manager_->stopAllSounds();
}

void Audio::preLoadSoundEffects() {
    manager_->preLoadSoundEffects();
}

void Audio::playSoundsForThisFrame(float dt) {
    manager_->playSoundsForThisFrame(dt);
}

void Audio::playMusic(const std::string& path) {
    // Kept even if the settings let nothing play now, so a later playPreviousMusic starts the
    // newest path.
    previousMusic_ = path;
    playPreviousMusic();
}

void Audio::playPreviousMusic() {
    manager_->playMusic(previousMusic_, true);
}

void Audio::preLoadMusic(const std::string& path) {
    manager_->preLoadMusic(path);
}

void Audio::stopMusic() {
    manager_->stopMusic();
}

}  // namespace aiora
