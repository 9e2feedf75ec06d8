/*
 * Collects requested effects in queues and lets the frame's pump, playSoundsForThisFrame, start at
 * most one of them per call. A delayed request waits until its time is up and then joins the
 * normal or the high-priority queue, where an immediate request goes directly. The pump prefers
 * the high queue, and the time since the last start decides whether anything plays. The sound
 * setting is checked when a request is made, not when it starts. Music bypasses the queues and
 * goes to the engine at once.
 */
#include "ui/AudioManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/ISettings.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "ui/Sound.h"

namespace aiora {

using namespace engine;

// One request for an effect. It points to the Sound that getSound returns, which must outlive the
// wait in the queue. The delay counts down only in the delayed queue.
struct SoundWithVolume {
    const Sound* sound;
    float volume, pitch, delay;
};

namespace {

using Queue = std::vector<SoundWithVolume>;

constexpr float TIME_BETWEEN_SOUNDS_ON_ANDROID = 0.05f;
constexpr float TIME_BETWEEN_SOUNDS_ON_SGS2 = 0.125f;
constexpr int kHighPriority = 100;
constexpr float kMinPitch = 0.5f;
// For this long after an effect the queues are not even looked at.
constexpr float kRestSeconds = 0.015f;
// With this many waiting, the last would be heard long after its cause.
constexpr std::size_t kHopelessBacklog = 6;
constexpr std::size_t kUsualQueueLength = 10;

}  // namespace

struct AudioManagerVariables {
    ISettings* settings = nullptr;
    Queue delayed;
    Queue normalQueue;
    Queue highQueue;
    std::array<unsigned, kSoundCount> lastPlayIds{};
    float timeSinceLastSound = 0;
    // Grows to the longer gap once the engine reports slow audio, and never shrinks again.
    float timeBetweenSounds = TIME_BETWEEN_SOUNDS_ON_ANDROID;
    bool effectsPreloaded = false;

    std::array<Queue*, 3> queues() { return {&delayed, &normalQueue, &highQueue}; }
};

namespace {

void playSoundOrAddToQueueImpl(AudioManagerVariables& v, const SoundWithVolume& request) {
    (request.sound->priority >= kHighPriority ? v.highQueue : v.normalQueue).push_back(request);
}

void queueDueDelayedSounds(AudioManagerVariables& v, float dt) {
    for (auto request = v.delayed.rbegin(); request != v.delayed.rend(); ++request) {
        // A delay of 0.03 with frames of 0.02 becomes 0.01 and then -0.01, so the effect is queued
        // on the second frame and can start in that same pump.
        request->delay -= dt;
        if (request->delay <= 0) playSoundOrAddToQueueImpl(v, *request);
    }
    // Removal waits until the loop is done, since erasing inside it would invalidate its
    // iterators. The test must match the one above, or a request would be queued twice or lost.
    std::erase_if(v.delayed, [](const SoundWithVolume& request) { return request.delay <= 0; });
}

// The queue must not be empty, or the index would point past its end. Among equal priorities the
// one queued first wins.
std::size_t getHighestPrioritySound(const Queue& queue) {
    const auto priority = [](const SoundWithVolume& request) { return request.sound->priority; };
    return static_cast<std::size_t>(std::ranges::max_element(queue, {}, priority) - queue.begin());
}

}  // namespace

AudioManager::AudioManager(ISettings* settings) : variables_(std::make_unique<AudioManagerVariables>()) {
    variables_->settings = settings;
    for (Queue* queue : variables_->queues()) queue->reserve(kUsualQueueLength);
}

AudioManager::~AudioManager() = default;

void AudioManager::playSound(SoundEnum sound, float volume, float pitch) {
    if (!variables_->settings->getSound()) return;
    // The pitch is raised to at least kMinPitch, so 0.2 becomes 0.5.
    playSoundOrAddToQueueImpl(*variables_, {&getSound(sound), volume, std::max(kMinPitch, pitch), 0});
}

void AudioManager::playSoundWithDelay(SoundEnum sound, float delay, float volume, float pitch) {
    if (variables_->settings->getSound()) variables_->delayed.push_back({&getSound(sound), volume, pitch, delay});
}

void AudioManager::stopSound(SoundEnum sound) {
    // Looked up by the enum value but stored under sound.id, so the two must be the same number.
    AudioEngine::get().stopEffect(variables_->lastPlayIds[sound]);
}

void AudioManager::stopAllSounds() {
    // The pump rests during a pause, so what was asked for before the sound went off would be heard after it.
    for (Queue* queue : variables_->queues()) queue->clear();
    AudioEngine::get().stopAllEffects();
}

void AudioManager::preLoadSoundEffects() {
    // exchange returns the old flag, so the second and later calls end here.
    if (std::exchange(variables_->effectsPreloaded, true)) return;
    for (int id = 0; id < kSoundCount; ++id) {
        AudioEngine::get().preloadEffect(getSound(static_cast<SoundEnum>(id)).path);
    }
}

void AudioManager::playSoundsForThisFrame(float dt) {
    AudioManagerVariables& v = *variables_;
    queueDueDelayedSounds(v, dt);
    v.timeSinceLastSound += dt;
    // Returning here keeps both queues, so an ordinary effect requested during the short rest
    // still gets a chance on a later frame.
    if (v.timeSinceLastSound < kRestSeconds) return;

    Queue& queue = v.highQueue.empty() ? v.normalQueue : v.highQueue;
    // With frames of 0.02 after a start, the pumps at 0.02 and 0.04 play nothing yet still empty
    // the normal queue below; the one at 0.06 is past the usual gap of 0.05 and plays.
    if (!queue.empty()) playAndRemoveSound_IfEnoughTimePassed(queue, getHighestPrioritySound(queue));
    // Counted after a possible start: of seven waiting, one plays and the other six are dropped,
    // while of six, five stay.
    if (v.highQueue.size() >= kHopelessBacklog) v.highQueue.clear();
    v.normalQueue.clear();
}

void AudioManager::playAndRemoveSound_IfEnoughTimePassed(Queue& queue, std::size_t index) {
    AudioManagerVariables& v = *variables_;
    if (AudioEngine::get().isSlowAudio() && v.timeBetweenSounds < TIME_BETWEEN_SOUNDS_ON_SGS2) {
        log::debug("Switching to bigger sound latency");
        v.timeBetweenSounds = TIME_BETWEEN_SOUNDS_ON_SGS2;
    }
    if (v.timeSinceLastSound <= v.timeBetweenSounds) return;

    playSoundInEngineImpl(queue[index]);
    // Erased only after the engine call, which reads the request by reference from this queue.
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
    v.timeSinceLastSound = 0;
}

void AudioManager::playSoundInEngineImpl(const SoundWithVolume& request) {
    const Sound& sound = *request.sound;
    variables_->lastPlayIds[sound.id] = AudioEngine::get().playEffect(sound.path, false, request.pitch, request.volume);
}

// With the music off, the channel carries the level's ambience, which counts as sound.
bool AudioManager::isBackgroundChannelOn() const {
    return variables_->settings->getMusic() || variables_->settings->getSound();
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
