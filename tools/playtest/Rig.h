#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/DataFolder.h"
#include "desktop/RunningGame.h"
#include "engine/render/backend/GlWindow.h"
#include "engine/storage/TemporaryFolder.h"

namespace aiora::playtest {

// What the frames since the last report cost.
struct FrameCosts {
    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
};

// The whole game with no display, on a clock that only its frames move, and a finger and a back key to play it with.
class Rig {
public:
    // Runs until the main menu is on stage. The seed sets the clock, from which every round seeds itself.
    Rig(const GameOptions& options, unsigned seed, bool draw);

    void frames(int count = 1);
    // Fails when the loading scene does not give way.
    void finishLoading();

    // In the points of the game's layout. Each of these runs the frame that delivers it; a tap takes two.
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void tap(engine::Vec2 point);
    void backKey();
    // Where a point of the window, in fractions of it from the bottom left, falls in the layout.
    engine::Vec2 inWindow(engine::Vec2 fraction) const;

    void saveShot(const std::string& path) const;

    // The host's notices since the last touch, which would have dismissed them.
    const std::vector<std::string>& getNotices() const { return notices_; }
    FrameCosts& costs() { return costs_; }

private:
    void collectFromJava();

    engine::Size windowSize_;
    std::optional<engine::TemporaryFolder> scratch_;
    std::optional<DataFolder> data_;
    std::optional<engine::GlWindow> window_;
    std::unique_ptr<RunningGame> game_;
    std::vector<std::string> notices_;
    FrameCosts costs_;
};

}  // namespace aiora::playtest
