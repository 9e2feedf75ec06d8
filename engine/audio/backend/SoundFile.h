#pragma once

#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// An open mono or stereo sound file, decoded piece by piece into OpenAL buffers.
class SoundFile {
public:
    // Null when the file cannot be decoded.
    static std::unique_ptr<SoundFile> open(const std::string& path);
    SoundFile(SNDFILE* file, const SF_INFO& info) : file_(file, sf_close), info_(info) {}

    // Up to that many seconds, as interleaved samples that the caller may shape before handing them to `upload`; empty
    // when nothing is left. When looping, the beginning follows the end without a gap.
    std::vector<float> read(float seconds, bool loop);
    void upload(unsigned buffer, const std::vector<float>& samples) const {
        upload(buffer, samples, channels(), rate());
    }
    static void upload(unsigned buffer, const std::vector<float>& samples, int channels, int rate);

    int channels() const { return info_.channels; }
    int rate() const { return info_.samplerate; }

private:
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
    SF_INFO info_;
};

}  // namespace engine
