/*
 * Plays effects and music through OpenAL. Effects are decoded whole and share a fixed set of
 * voices, while music runs in a `MusicStream`. Nothing that sounds is cut off: a stopped voice
 * hands a short, falling copy of its next samples to a fade source and is free at once, and a
 * stopped tune moves to `fading_` until it is silent. An effect must be loaded before it is
 * played.
 */
#include "engine/audio/backend/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/audio/backend/Fade.h"
#include "engine/audio/backend/MusicStream.h"
#include "engine/audio/backend/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kVoices = 24;
constexpr float kLoudestGain = 2;
constexpr int kLongestEffectSeconds = 30;

// Extension functions are looked up by name at run time, and the caller supplies the type to cast
// to.
template <class Function>
Function extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

// The sound library that OpenAL plays through writes its complaints straight to standard error, several lines for a
// missing sound card alone; our own line says it better, and theirs go to the debug log.
void logAlsaError(const char* /*file*/, int /*line*/, const char* function, int /*error*/, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log::debug("ALSA: {}: {}", function, text);
}

bool isPlaying(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float floatProperty(ALuint source, ALenum name) {
    ALfloat value = 0;
    alGetSourcef(source, name, &value);
    return value;
}

// `frames` frames of interleaved samples from frame `offset` on, going round to the start when looping.
std::vector<float> framesFrom(const std::vector<float>& samples, int channels, int offset, int frames, bool loop) {
    const auto total = static_cast<int>(samples.size()) / channels;
    std::vector<float> taken;
    // With 100 frames and offset 98, asking for 5 takes 98, 99, 0, 1, 2 when looping, and just 98
    // and 99 when not. The modulo needs at least one frame, which holds because `loadEffect`
    // refuses effects without samples.
    for (int frame = std::max(offset, 0); static_cast<int>(taken.size()) < frames * channels; ++frame) {
        if (frame == total && !loop) break;
        const auto first = samples.begin() + static_cast<std::ptrdiff_t>(frame % total) * channels;
        taken.insert(taken.end(), first, first + channels);
    }
    return taken;
}

}  // namespace

// Owns the OpenAL device and context. When `start` fails partway it answers null, and the
// destructor releases whatever had been opened.
struct OpenAlDevice::Context {
    static std::unique_ptr<OpenAlDevice> start(ALCdevice* device, const ALCint* attributes) {
        auto opened = std::make_unique<Context>();
        opened->device = device;
        opened->context = device ? alcCreateContext(device, attributes) : nullptr;
        if (!opened->context || !alcMakeContextCurrent(opened->context)) return nullptr;
        return std::make_unique<OpenAlDevice>(std::move(opened));
    }

    ~Context() {
        // The order matters: a context should not be current when it is destroyed, and a device
        // cannot be closed while it still has a context.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::open() {
    // Set before the device is opened, since that is when a missing sound card is complained of.
    snd_lib_error_set_handler(logAlsaError);
    return Context::start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::openLoopback() {
    // A loopback device has no hardware to take a format from, so it is given one: mono floats,
    // which makes one sample of output one frame.
    constexpr ALCint kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    return Context::start(extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr), kFormat);
}

// There are as many fades as voices, so that even stopping them all lets each die away.
OpenAlDevice::OpenAlDevice(std::unique_ptr<Context> context)
    : context_(std::move(context)), voices_(kVoices), fades_(kVoices) {
    for (Voice& voice : voices_) alGenSources(1, &voice.source);
    for (Fade& fade : fades_) {
        alGenSources(1, &fade.source);
        alGenBuffers(1, &fade.buffer);
    }
    // Left alone, a source never plays louder than its recording.
    for (const Voice& voice : voices_) alSourcef(voice.source, AL_MAX_GAIN, kLoudestGain);
    for (const Fade& fade : fades_) alSourcef(fade.source, AL_MAX_GAIN, kLoudestGain);
}

OpenAlDevice::~OpenAlDevice() {
    // Runs while the context still exists, as the member holding it is destroyed after this body.
    // Sources go before the buffers they hold, because OpenAL refuses to delete a buffer in use.
    music_.reset();
    fading_.clear();
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    for (const Fade& fade : fades_) {
        alDeleteSources(1, &fade.source);
        alDeleteBuffers(1, &fade.buffer);
    }
    for (const auto& [path, effect] : effects_) alDeleteBuffers(1, &effect.buffer);
}

std::vector<float> OpenAlDevice::render(int samples) {
    std::vector<float> output(samples);
    // Rendering can outrun the clock that the stream's own thread sleeps by, so the music is
    // topped up here as well.
    if (music_) music_->refill();
    extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(context_->device, output.data(), samples);
    return output;
}

bool OpenAlDevice::loadEffect(const std::string& path) {
    if (effects_.contains(path)) return true;
    const auto file = SoundFile::open(path);
    if (!file) return false;
    // The samples are kept beside the OpenAL buffer, because `fadeAway` cuts its tail from them.
    // Anything past the longest length is left out.
    Effect effect{
        .channels = file->channels(), .rate = file->rate(), .samples = file->read(kLongestEffectSeconds, false)};
    if (effect.samples.empty()) return false;
    alGenBuffers(1, &effect.buffer);
    file->upload(effect.buffer, effect.samples);
    effects_.emplace(path, std::move(effect));
    return true;
}

unsigned OpenAlDevice::playEffect(const std::string& path, bool loop, float pitch, float gain) {
    Voice& voice = freeVoice();
    // Comes before the voice is changed, as it reads the old effect and position. It also leaves
    // the source stopped, and a source must not be playing when its buffer is replaced.
    fadeAway(voice);
    // Throws `std::out_of_range` for a path that was not loaded.
    voice.effect = &effects_.at(path);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(voice.effect->buffer));
    alSourcei(voice.source, AL_LOOPING, loop);
    alSourcef(voice.source, AL_PITCH, std::clamp(pitch, 0.25f, 4.f));
    alSourcef(voice.source, AL_GAIN, std::clamp(gain, 0.f, kLoudestGain));
    alSourcePlay(voice.source);
    // The numbers rise, so they also tell `freeVoice` which play began first.
    return voice.play = ++lastPlay_;
}

void OpenAlDevice::stopEffect(unsigned play) {
    // A play that has ended is still found until its voice is reused, and stopping it then does no
    // harm. After that its number matches no voice and nothing happens.
    if (const auto voice = std::ranges::find(voices_, play, &Voice::play); voice != voices_.end()) fadeAway(*voice);
}

void OpenAlDevice::stopAllEffects() {
    for (Voice& voice : voices_) fadeAway(voice);
}

bool OpenAlDevice::playMusic(const std::string& path, bool loop) {
    // The old tune fades while the new one rises. It is retired even if the new file does not
    // open, and then `music_` stays null.
    retireMusic();
    if (auto file = SoundFile::open(path)) music_ = std::make_unique<MusicStream>(std::move(file), loop);
    return music_ != nullptr;
}

void OpenAlDevice::stopMusic() {
    retireMusic();
}

void OpenAlDevice::retireMusic() {
    // Silent streams are cleared at the next change of music. Destroying one earlier would cut its
    // fade short.
    std::erase_if(fading_, [](const auto& stream) { return stream->isSilent(); });
    if (!music_) return;
    music_->fadeOut();
    fading_.push_back(std::move(music_));
}

// When all are busy, the effect that began first gives way.
OpenAlDevice::Voice& OpenAlDevice::freeVoice() {
    const auto idle = std::ranges::find_if_not(voices_, isPlaying, &Voice::source);
    return idle != voices_.end() ? *idle : *std::ranges::min_element(voices_, {}, &Voice::play);
}

// The voice is paused first, so that the fade begins exactly where the playing stopped. It goes on at the voice's
// pitch, which plays that many frames of the recording in the fade's time.
void OpenAlDevice::fadeAway(Voice& voice) {
    if (!isPlaying(voice.source) || !voice.effect) {
        alSourceStop(voice.source);
        return;
    }
    alSourcePause(voice.source);
    ALint offset = 0;
    ALint loop = AL_FALSE;
    // Both are read before the stop, which sets the offset back to 0.
    alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
    alGetSourcei(voice.source, AL_LOOPING, &loop);
    alSourceStop(voice.source);

    const Effect& effect = *voice.effect;
    const float pitch = floatProperty(voice.source, AL_PITCH);
    // At a rate of 44100 the fade is 661 frames. At pitch 2 it takes 1322 frames of the recording,
    // which play in the same 15 milliseconds.
    const auto frames = static_cast<int>(static_cast<float>(fadeFrames(effect.rate)) * pitch);
    std::vector<float> rest = framesFrom(effect.samples, effect.channels, offset, frames, loop == AL_TRUE);
    if (rest.empty()) return;
    ramp(rest, effect.channels, frames, 1.0f, 0.0f);

    // Fades are used in turn, so the one taken is the one that was started longest ago.
    const Fade& fade = fades_[nextFade_++ % fades_.size()];
    alSourceStop(fade.source);
    // A buffer cannot be refilled while a source holds it, so it is detached first.
    alSourcei(fade.source, AL_BUFFER, 0);
    SoundFile::upload(fade.buffer, rest, effect.channels, effect.rate);
    alSourcei(fade.source, AL_BUFFER, static_cast<ALint>(fade.buffer));
    alSourcef(fade.source, AL_PITCH, pitch);
    // The same gain as the voice had, so that the loudness does not jump where the fade takes
    // over.
    alSourcef(fade.source, AL_GAIN, floatProperty(voice.source, AL_GAIN));
    alSourcePlay(fade.source);
}

}  // namespace engine
