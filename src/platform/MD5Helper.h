#pragma once

#include <string>
#include <string_view>

namespace aiora {

// The one digest behind every checksum of the saves and of the server protocols.
// It keeps no state, so any thread may ask.
class MD5Helper {
public:
    MD5Helper() = delete;

    // 32 lower-case hexadecimal digits.
    static std::string getMD5(std::string_view text);
};

}  // namespace aiora
