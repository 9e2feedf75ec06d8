#include "engine/audio/backend/SoundFile.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(path.c_str(), SFM_READ, &info);
    if (!handle) return nullptr;
    auto file = std::make_unique<SoundFile>(handle, info);
    return info.channels <= 2 && info.frames > 0 ? std::move(file) : nullptr;
}

std::vector<float> SoundFile::read(float seconds, bool loop) {
    const auto wanted = std::min(info_.frames, static_cast<sf_count_t>(seconds * static_cast<float>(info_.samplerate)));
    std::vector<float> samples(wanted * info_.channels);
    sf_count_t frames = sf_readf_float(file_.get(), samples.data(), wanted);
    if (loop && frames < wanted && sf_seek(file_.get(), 0, SEEK_SET) == 0) {
        frames += sf_readf_float(file_.get(), &samples[frames * info_.channels], wanted - frames);
    }
    samples.resize(std::max<sf_count_t>(frames, 0) * info_.channels);
    return samples;
}

void SoundFile::upload(unsigned buffer, const std::vector<float>& samples, int channels, int rate) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), rate);
}

}  // namespace engine
