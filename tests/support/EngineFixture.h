#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/TemporaryFolder.h"

namespace testing_support {

// What the sound device was asked to do.
struct AudioRecord {
    struct Effect {
        std::string file;  // as named in the resource folder
        float pitch, gain;
    };

    std::vector<Effect> effects;
    std::vector<unsigned> stopped;
    std::string music;  // empty while none plays
};

// An engine with no display and no sound, on the real resources, a fresh data folder and a clock that the frames move.
// It leaves the process as it found it, since a test program runs every test in one process.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr engine::Size kWindow{1280, 720};
    static constexpr double kStartTime = 1'700'000'000;

    EngineFixture();
    ~EngineFixture() override;

    // Stops the engine and starts a new one on the same data folder; what was not flushed is lost.
    void restartEngine(engine::Size window = kWindow);
    // Puts an empty scene on stage.
    engine::Scene* stage();

    void frames(int count = 1);
    // Lets time pass.
    void advanceClock(double seconds);
    // Sets the wall clock forward or back, as a user would, while no time passes.
    void setClockBy(double seconds);
    // In window points; each runs the frame that delivers it.
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    void tap(engine::Vec2 point);
    void backKey();

    std::string dataPath(const std::string& file = {}) const { return data_.path() + "/" + file; }

    AudioRecord sounds;

private:
    void touch(engine::TouchPhase phase, engine::Vec2 point);

    std::string languageCode_;
    engine::TemporaryFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};

// The lines logged while it exists.
class LogRecord {
public:
    LogRecord();
    ~LogRecord();

    // How many lines hold the text.
    int count(std::string_view text) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace testing_support
