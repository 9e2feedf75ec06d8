/*
 * Keeps the sound and music switches and chooses what the music channel plays. Each toggle stores
 * its switch, changes what is heard and then flushes; a set gameListener means a round's track is
 * wanted, not the menu's.
 */
#include <fmt/core.h>

#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

namespace {

constexpr char kSoundKey[] = "settings_sound";
constexpr char kMusicKey[] = "settings_music";

}  // namespace

void Settings::readSwitches() {
    sound_ = UserDefaults::get().getBool(kSoundKey, true);
    music_ = UserDefaults::get().getBool(kMusicKey, true);
}

void Settings::playMenuMusic() {
    if (music_) {
        audio_->playMusic(Audio::kMenuMusic);
    } else {
        audio_->stopMusic();
    }
}

// With only the sound on, the music channel carries the level's ambience.
void Settings::playGameMusic() {
    if (!music_ && !sound_) return;
    const int track = isPlayableLevel(getCurrentLevel()) ? getCurrentLevel() : LEVEL_1;
    // Level 3 gives "musics/rope_level_03.mp3" with the music on and "musics/rope_level_03_bg.mp3"
    // with only the sound on.
    audio_->playMusic(fmt::format("musics/rope_level_{:02}{}.mp3", track, music_ ? "" : "_bg"));
}

void Settings::continueMusic() const {
    audio_->playPreviousMusic();
}

void Settings::toggleSound() {
    sound_ = !sound_;
    UserDefaults::get().setBool(kSoundKey, sound_);
    if (!sound_) audio_->stopAllSounds();
    if (gameListener) {
        // The ambience has to be stopped here, because playGameMusic returns without touching the
        // channel when both switches are off.
        if (!sound_) audio_->stopMusic();
        playGameMusic();
    }
    UserDefaults::get().flush();
}

void Settings::toggleMusic() {
    music_ = !music_;
    UserDefaults::get().setBool(kMusicKey, music_);
    if (gameListener) {
        if (!music_) audio_->stopMusic();
        playGameMusic();
    } else {
        playMenuMusic();
    }
    UserDefaults::get().flush();
}

}  // namespace aiora
