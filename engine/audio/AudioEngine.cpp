/*
 * Turns resource names into whole paths for the device, and remembers for each effect whether it
 * could be loaded.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/storage/Files.h"

namespace engine {

unsigned AudioEngine::playEffect(std::string_view file, bool loop, float pitch, float gain) {
    return load(file) ? device_->playEffect(resourcePath(file), loop, pitch, gain) : 0;
}

void AudioEngine::preloadBackgroundMusic(std::string_view file) const {
    if (!fileExists(resourcePath(file))) reportMissing(file);
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    preloadBackgroundMusic(file);
    if (!device_->playMusic(resourcePath(file), loop)) reportMissing(file);
}

bool AudioEngine::load(std::string_view file) {
    // Failures are remembered too, so a bad file is not tried or reported again.
    if (const auto found = playable_.find(file); found != playable_.end()) return found->second;
    const std::string path = resourcePath(file);
    const bool playable = device_->loadEffect(path);
    // A device may accept a file that is not there, as the null device does. The file is then
    // reported but still counts as playable.
    if (!playable || !fileExists(path)) reportMissing(file);
    playable_.emplace(file, playable);
    return playable;
}

}  // namespace engine
