#include "ui/AudioManager.h"

#include <algorithm>

#include "app/ISettings.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "ui/Sound.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kHighPriority = 100;
constexpr float kMinPitch = 0.5f;
// For this long after an effect the queues are not even looked at.
constexpr float kRestSeconds = 0.015f;
// With this many waiting, the last would be heard long after its cause.
constexpr std::size_t kHopelessBacklog = 6;
constexpr std::size_t kUsualQueueLength = 10;

}  // namespace

AudioManager::AudioManager(ISettings* settings) : settings_(settings) {
    for (Queue* queue : {&delayed_, &normalQueue_, &highQueue_}) queue->reserve(kUsualQueueLength);
}

void AudioManager::playSound(SoundEnum sound, float volume, float pitch) {
    if (settings_->getSound()) playSoundOrAddToQueueImpl({&getSound(sound), volume, std::max(kMinPitch, pitch), 0});
}

void AudioManager::playSoundWithDelay(SoundEnum sound, float delay, float volume, float pitch) {
    if (settings_->getSound()) delayed_.push_back({&getSound(sound), volume, pitch, delay});
}

void AudioManager::stopSound(SoundEnum sound) {
    AudioEngine::get().stopEffect(lastPlayIds_[sound]);
}

void AudioManager::stopAllSounds() {
    AudioEngine::get().stopAllEffects();
}

void AudioManager::preLoadSoundEffects() {
    if (effectsPreloaded_) return;
    effectsPreloaded_ = true;
    for (int id = 0; id < kSoundCount; ++id)
        AudioEngine::get().preloadEffect(getSound(static_cast<SoundEnum>(id)).path);
}

void AudioManager::playSoundsForThisFrame(float dt) {
    queueDueDelayedSounds(dt);
    timeSinceLastSound_ += dt;
    if (timeSinceLastSound_ < kRestSeconds) return;

    Queue& queue = highQueue_.empty() ? normalQueue_ : highQueue_;
    if (!queue.empty()) playAndRemoveSound_IfEnoughTimePassed(queue, getHighestPrioritySound(queue));
    if (highQueue_.size() >= kHopelessBacklog) highQueue_.clear();
    normalQueue_.clear();
}

void AudioManager::queueDueDelayedSounds(float dt) {
    for (auto request = delayed_.rbegin(); request != delayed_.rend(); ++request) {
        request->delay -= dt;
        if (request->delay <= 0) playSoundOrAddToQueueImpl(*request);
    }
    std::erase_if(delayed_, [](const SoundWithVolume& request) { return request.delay <= 0; });
}

void AudioManager::playSoundOrAddToQueueImpl(const SoundWithVolume& request) {
    (request.sound->priority >= kHighPriority ? highQueue_ : normalQueue_).push_back(request);
}

std::size_t AudioManager::getHighestPrioritySound(const Queue& queue) {
    const auto priority = [](const SoundWithVolume& request) { return request.sound->priority; };
    return static_cast<std::size_t>(std::ranges::max_element(queue, {}, priority) - queue.begin());
}

void AudioManager::playAndRemoveSound_IfEnoughTimePassed(Queue& queue, std::size_t index) {
    if (AudioEngine::get().isSlowAudio() && timeBetweenSounds_ < TIME_BETWEEN_SOUNDS_ON_SGS2) {
        log::debug("Switching to bigger sound latency");
        timeBetweenSounds_ = TIME_BETWEEN_SOUNDS_ON_SGS2;
    }
    if (timeSinceLastSound_ <= timeBetweenSounds_) return;

    playSoundInEngineImpl(queue[index]);
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
    timeSinceLastSound_ = 0;
}

void AudioManager::playSoundInEngineImpl(const SoundWithVolume& request) {
    const Sound& sound = *request.sound;
    lastPlayIds_[sound.id] = AudioEngine::get().playEffect(sound.path, false, request.pitch, request.volume);
}

// With the music off, the channel carries the level's ambience, which counts as sound.
bool AudioManager::isBackgroundChannelOn() const {
    return settings_->getMusic() || settings_->getSound();
}

void AudioManager::playMusic(const std::string& path, bool loop) {
    if (isBackgroundChannelOn()) AudioEngine::get().playBackgroundMusic(path, loop);
}

void AudioManager::preLoadMusic(const std::string& path) {
    if (isBackgroundChannelOn()) AudioEngine::get().preloadBackgroundMusic(path);
}

void AudioManager::stopMusic() {
    AudioEngine::get().stopBackgroundMusic();
}

}  // namespace aiora
