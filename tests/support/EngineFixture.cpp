/*
 * Runs an engine inside a test under simulated time, with no display or sound. The sound device
 * handed to the engine writes each request into the fixture's `sounds`, where a test reads it.
 * Touches and the back key go to the director's input and are followed by a frame, and each frame
 * moves the clock by the interval that it hands to the director. LogRecord stands apart and
 * gathers log lines through the log's listener.
 */
#include "support/EngineFixture.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Files.h"

namespace testing_support {

using namespace engine;

namespace {

class RecordingAudioDevice : public NullAudioDevice {
public:
    explicit RecordingAudioDevice(AudioRecord& record) : record_(record) {}

    unsigned playEffect(const std::string& path, bool /*loop*/, float pitch, float gain) override {
        record_.effects.push_back({nameOf(path), pitch, gain});
        // The number of a play is the count after the push, so the first is 1 and play n is
        // effects[n - 1]. It runs on over an engine restart, as the record belongs to the fixture.
        return static_cast<unsigned>(record_.effects.size());
    }
    void stopEffect(unsigned play) override { record_.stopped.push_back(play); }
    bool playMusic(const std::string& path, bool /*loop*/) override {
        record_.music = nameOf(path);
        return true;
    }
    void stopMusic() override { record_.music.clear(); }

private:
    static std::string nameOf(const std::string& path) { return path.substr(resourcePath("").size()); }

    AudioRecord& record_;
};

}  // namespace

EngineFixture::EngineFixture() : languageCode_(deviceLanguageCode()) {
    simulateWallTime(kStartTime);
    restartEngine();
}

EngineFixture::~EngineFixture() {
    engine_.reset();
    simulateWallTime({});
    setDeviceLanguageCode(languageCode_);
    forgetMissing();
}

void EngineFixture::restartEngine(Size window) {
    // The old engine has to go first: the assignment below alone would build the new one while the
    // old still stood on the same folder.
    engine_.reset();
    engine_ = std::make_unique<Engine>(Platform{ASSETS_DIR, data_.path(), std::make_unique<NullRenderer>(),
                                                std::make_unique<RecordingAudioDevice>(sounds)});
    Director::get().setWinSize(window);
}

Scene* EngineFixture::stage() {
    Scene* scene = Scene::create();
    Director::get().replaceScene(scene);
    frames(2);  // the first frame on stage carries no time
    return scene;
}

void EngineFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        const double interval = Director::get().getFrameInterval();
        advanceClock(interval);
        Director::get().frame(static_cast<float>(interval));
    }
}

void EngineFixture::advanceClock(double seconds) {
    simulatePassingTime(seconds);
}

void EngineFixture::setClockBy(double seconds) {
    // Counted from the present wall time, so calls add up: 60 and then -20 leave it 40 seconds
    // ahead.
    simulateWallTime(wallTime() + seconds);
}

void EngineFixture::touch(TouchPhase phase, Vec2 point) {
    Director::get().input().touch(phase, point);
    frames();
}

void EngineFixture::down(Vec2 point) {
    touch(TouchPhase::Began, point);
}

void EngineFixture::move(Vec2 point) {
    touch(TouchPhase::Moved, point);
}

void EngineFixture::up(Vec2 point) {
    touch(TouchPhase::Ended, point);
}

void EngineFixture::tap(Vec2 point) {
    down(point);
    up(point);
}

void EngineFixture::backKey() {
    Director::get().input().backKey();
    frames();
}

LogRecord::LogRecord() {
    log::setListener([this](std::string_view line) { lines_.emplace_back(line); });
}

LogRecord::~LogRecord() {
    // The listener holds `this`, so it must be gone before the lines are.
    log::setListener(nullptr);
}

int LogRecord::count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines_, [text](const auto& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace testing_support
