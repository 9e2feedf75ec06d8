/*
 * Streams a tune through one OpenAL source and a ring of buffers. The constructor fills the
 * buffers and starts the source, then a thread calls `refill` to replace what has been played.
 * `queued_` mirrors the source's queue, so that `fadeOut` can cut the next few milliseconds out of
 * it, ramp them down and play them alone. `lock_` guards the queue between the thread and outside
 * callers, and once `fading_` is set nothing more is decoded.
 */
#include "engine/audio/backend/MusicStream.h"

#include <AL/al.h>

#include <algorithm>
#include <condition_variable>

#include "engine/audio/backend/Fade.h"

namespace engine {
namespace {

// Four buffers hold about a second, so several refills can come late before the source runs dry.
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
    std::vector<float> first = file_->read(kSecondsPerBuffer, loop_);
    ramp(first, file_->channels(), fadeFrames(file_->rate()), 0.0f, 1.0f);
    queue(buffers_[0], std::move(first));
    for (std::size_t i = 1; i < buffers_.size(); ++i) queue(buffers_[i], file_->read(kSecondsPerBuffer, loop_));
    alSourcePlay(source_);
    // The thread starts last, because it uses the source, the buffers and the queue set up above.
    decoder_ = std::jthread([this](const std::stop_token& stop) { keepFilled(stop); });
}

MusicStream::~MusicStream() {
    // The thread must have ended before the source and buffers it works on are deleted.
    if (decoder_.joinable()) {
        decoder_.request_stop();
        decoder_.join();
    }
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void MusicStream::refill() {
    const std::scoped_lock guard(lock_);
    if (fading_) return;
    // A source that ran dry has stopped by itself, with all its buffers played.
    const bool ranDry = property(source_, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint played = property(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        // Dropped in step with the source's queue, since `tail` measures its offset from the front
        // of both.
        queued_.pop_front();
        queue(buffer, file_->read(kSecondsPerBuffer, loop_));
    }
    // New buffers do not restart a stopped source. If the tune has ended there is nothing queued,
    // and it stays stopped.
    if (ranDry && property(source_, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

// The source is paused first, so that the place where the fade begins is exactly where the playing stopped.
void MusicStream::fadeOut() {
    // Joined before the lock is taken: the thread may be waiting for that lock in `refill`, and
    // joining it while holding the lock would never return.
    if (decoder_.joinable()) {
        decoder_.request_stop();
        decoder_.join();
    }
    const std::scoped_lock guard(lock_);
    if (fading_) return;
    fading_ = true;
    const bool playing = property(source_, AL_SOURCE_STATE) == AL_PLAYING;
    alSourcePause(source_);
    // The offset is read before the stop, which would reset it to 0.
    std::vector<float> rest = playing ? tail(property(source_, AL_SAMPLE_OFFSET)) : std::vector<float>{};
    alSourceStop(source_);
    // Detaches the whole queue, so that the first buffer may be filled again.
    alSourcei(source_, AL_BUFFER, 0);
    queued_.clear();
    if (rest.empty()) return;
    queue(buffers_[0], std::move(rest));
    alSourcePlay(source_);
}

bool MusicStream::isSilent() const {
    return property(source_, AL_SOURCE_STATE) != AL_PLAYING;
}

void MusicStream::queue(unsigned buffer, std::vector<float> samples) {
    // Running out of samples leaves the buffer out of the queue.
    if (samples.empty()) return;
    file_->upload(buffer, samples);
    alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back(std::move(samples));
}

// The samples from `offset` frames into the queue, for as long as the fade lasts, falling to silence.
std::vector<float> MusicStream::tail(int offset) const {
    const int channels = file_->channels();
    const auto frames = static_cast<std::size_t>(fadeFrames(file_->rate()));
    std::vector<float> rest;
    // Counts samples, not frames. For stereo, offset 300 is sample 600; if the first block holds
    // 400, the tail begins at sample 200 of the second.
    auto start = static_cast<std::size_t>(std::max(offset, 0)) * channels;
    for (const std::vector<float>& samples : queued_) {
        if (start >= samples.size()) {
            start -= samples.size();
            continue;
        }
        const std::size_t wanted = frames * channels - rest.size();
        const auto end = samples.begin() + static_cast<std::ptrdiff_t>(std::min(samples.size(), start + wanted));
        rest.insert(rest.end(), samples.begin() + static_cast<std::ptrdiff_t>(start), end);
        start = 0;
        if (rest.size() == frames * channels) break;
    }
    // If less was queued than the fade lasts, the ramp shortens itself and still ends at silence.
    ramp(rest, channels, fadeFrames(file_->rate()), 1.0f, 0.0f);
    return rest;
}

void MusicStream::keepFilled(const std::stop_token& stop) {
    // Guards no data; the wait merely requires a lock. Waiting on the stop token lets a stop
    // request end the sleep at once, so joining need not sit out the interval.
    std::mutex sleepLock;
    std::unique_lock sleeping(sleepLock);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(sleeping, stop, kRefillInterval, [&stop] { return stop.stop_requested(); })) refill();
}

}  // namespace engine
