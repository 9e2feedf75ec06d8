#pragma once

#include <memory>
#include <string>
#include <vector>

namespace aiora {

struct JavaOptions {
    std::string dataFolder;
    bool sandbox = false;  // Sample friends, messages and promotions, and videos and offers that pay at once.
    bool verbose = false;
    bool checkJni = false;
    bool openLinks = false;  // In the player's browser; otherwise a link only becomes a notice.
};

// Runs the game's Java layer in a JVM inside this process. Start it before the game, on the thread that will run
// the game, and destroy it before the game: from then on no callback arrives.
class JavaHost {
    struct Started {};

public:
    // Null, with a line in the log, when there is no JVM to be had. The game then plays offline.
    static std::unique_ptr<JavaHost> start(const JavaOptions& options);

    explicit JavaHost(Started) {}
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    ~JavaHost();

    // What the player should be told where a phone would open a screen of its own, oldest first.
    // A notice may have several lines. Cheap enough to ask every frame.
    std::vector<std::string> takeNotices();

    // Returns when the Java layer has done all that it was asked, callbacks included.
    void waitUntilIdle();
};

}  // namespace aiora
