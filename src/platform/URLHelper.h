#pragma once

#include <string>

namespace aiora {

// Opens links outside the game.
// The Java activity does the opening, and decides which kinds of link are safe.
class URLHelper {
public:
    URLHelper() = delete;

    static void openURL(const std::string& url);
};

}  // namespace aiora
