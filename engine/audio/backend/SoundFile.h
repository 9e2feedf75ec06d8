#pragma once

#include <sndfile.h>

#include <memory>
#include <string>

namespace engine {

// An open mono or stereo sound file, decoded piece by piece into OpenAL buffers.
class SoundFile {
public:
    // Null when the file cannot be decoded.
    static std::unique_ptr<SoundFile> open(const std::string& path);
    SoundFile(SNDFILE* file, const SF_INFO& info) : file_(file, sf_close), info_(info) {}

    // Up to that many seconds; false when nothing is left. When looping, the beginning follows the end without a gap.
    bool readInto(unsigned buffer, float seconds, bool loop);

private:
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
    SF_INFO info_;
};

}  // namespace engine
