#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace aiora {

// A message digest as the steps that every such algorithm has: start, feed, finish.
// An object works on one message at a time.
class hashwrapper {
public:
    virtual ~hashwrapper() = default;

    std::string getHashFromString(std::string_view text) {
        resetContext();
        updateContext(text);
        return hashIt();
    }

protected:
    virtual void resetContext() = 0;
    virtual void updateContext(std::string_view bytes) = 0;
    virtual std::string hashIt() = 0;
    virtual std::string convToString(std::span<const std::uint8_t> digest) const = 0;
};

}  // namespace aiora
