#include "engine/audio/backend/MusicStream.h"

#include <AL/al.h>

#include <condition_variable>

namespace engine {
namespace {

constexpr float kSecondsPerBuffer = 0.25f;
constexpr std::chrono::milliseconds kRefillInterval{100};

ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

MusicStream::MusicStream(std::unique_ptr<SoundFile> file, bool loop) : file_(std::move(file)), loop_(loop) {
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    for (const ALuint buffer : buffers_) queue(buffer);
    alSourcePlay(source_);
    decoder_ = std::jthread([this](const std::stop_token& stop) { keepFilled(stop); });
}

MusicStream::~MusicStream() {
    decoder_.request_stop();
    decoder_.join();
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void MusicStream::refill() {
    const std::scoped_lock guard(lock_);
    // A source that ran dry has stopped by itself, with all its buffers played.
    const bool ranDry = property(source_, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint played = property(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queue(buffer);
    }
    if (ranDry && property(source_, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

void MusicStream::queue(unsigned buffer) {
    if (file_->readInto(buffer, kSecondsPerBuffer, loop_)) alSourceQueueBuffers(source_, 1, &buffer);
}

void MusicStream::keepFilled(const std::stop_token& stop) {
    std::mutex sleepLock;
    std::unique_lock sleeping(sleepLock);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(sleeping, stop, kRefillInterval, [&stop] { return stop.stop_requested(); })) refill();
}

}  // namespace engine
