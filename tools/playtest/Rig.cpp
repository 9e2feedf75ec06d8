/*
 * Hosts the running game and moves it on frame by frame. Input goes to the Director and is
 * followed by a frame; each frame first advances the simulated clock, then runs and is timed, and
 * last collects what the Java layer has to say. Loading is just frames repeated until the menu or
 * a round appears.
 */
#include "Rig.h"

#include <chrono>
#include <stdexcept>

#include "Observe.h"
#include "desktop/WindowLayout.h"
#include "engine/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/render/backend/GlRenderer.h"
#include "jvm/JavaHost.h"

namespace aiora::playtest {

using namespace engine;

namespace {

constexpr double kStartTime = 1'800'000'000;
constexpr int kMostFramesToLoad = 120;

}  // namespace

// The window is laid out and drawn as the game's own window would be, bands and all.
Rig::Rig(const GameOptions& options, unsigned seed, bool draw) : windowSize_(options.size) {
    // Without a given folder the data goes to a temporary one. The members are destroyed in
    // reverse order, so the game goes before the folder it writes to.
    data_.emplace(options.dataFolder.empty() ? scratch_.emplace().path() : options.dataFolder);
    // The clock is set before the game is built, so start-up already reads the seeded time.
    simulateWallTime(kStartTime + seed);

    Platform platform{options.assetFolder, data_->path()};
    if (draw) {
        window_.emplace("playtest", options.size, GlWindow::Kind::Offscreen);
        platform.renderer = std::make_unique<GlRenderer>(options.size);
    }
    const JavaOptions java{.dataFolder = data_->path(), .sandbox = options.sandbox, .verbose = options.verbose};
    game_ =
        std::make_unique<RunningGame>(std::move(platform), layoutFor(options.size), options.offline ? nullptr : &java);
    finishLoading();
    // The frames spent on loading are left out of the first report.
    costs_ = {};
}

void Rig::frames(int count) {
    using Clock = std::chrono::steady_clock;
    Director& director = Director::get();
    for (int i = 0; i < count; ++i) {
        const double interval = director.getFrameInterval();
        // The simulated clock gains one frame interval, however long the frame really takes.
        simulatePassingTime(interval);

        // The cost is measured in real time. The renderer's finish is inside the span, while the
        // wait for Java comes after it and does not count.
        const Clock::time_point start = Clock::now();
        director.frame(static_cast<float>(interval));
        Canvas::get().renderer().finish();
        costs_.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        costs_.mostDrawCalls = std::max(costs_.mostDrawCalls, Canvas::get().getDrawCalls());
        collectFromJava();
    }
}

// Simulated frames are so short that the Java layer's answers would otherwise come thousands of them late. So would
// the acknowledgements to the message server, which wait until the disk keeps what they acknowledge.
void Rig::collectFromJava() {
    if (!game_->java()) return;
    // The disk comes first: a finished write can release an acknowledgement, which the wait for
    // Java then covers as well.
    Engine::current()->writer.waitUntilWritten();
    game_->java()->waitUntilIdle();
    for (std::string& notice : game_->java()->takeNotices()) notices_.push_back(std::move(notice));
}

void Rig::finishLoading() {
    for (int i = 0; i < kMostFramesToLoad; ++i) {
        // A frame runs before the first look, so even a scene that is already there gets one.
        frames();
        if (currentMenu() || currentRound()) return;
    }
    throw std::runtime_error("the loading scene does not end");
}

void Rig::touch(TouchPhase phase, Vec2 point) {
    // Clearing before the frame keeps the notices that this very press brings up.
    if (phase == TouchPhase::Began) notices_.clear();
    // In the background the touch is dropped, but the frame still runs.
    if (!Director::get().isInBackground()) Director::get().input().touch(phase, point);
    frames();
}

Vec2 Rig::inWindow(Vec2 fraction) const {
    return toLayout({fraction.x * windowSize_.width, fraction.y * windowSize_.height}, windowSize_, winSize());
}

void Rig::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Rig::backKey() {
    if (!Director::get().isInBackground()) Director::get().input().backKey();
    frames();
}

void Rig::saveShot(const std::string& path) const {
    if (!window_) throw std::runtime_error("there is no picture with --no-draw");
    if (!Canvas::get().renderer().readFrame().save(path, ImageFormat::Png)) {
        throw std::runtime_error("the picture was not saved");
    }
}

}  // namespace aiora::playtest
