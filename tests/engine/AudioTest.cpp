#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

#include "engine/Engine.h"
#include "engine/audio/backend/OpenAlDevice.h"
#include "engine/core/Geometry.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

constexpr int kRate = OpenAlDevice::kLoopbackRate;
constexpr int kMillisecond = kRate / 1000;
// The steepest step of the tone itself, with some room.
constexpr float kSmoothStep = 0.05f;

// What the real device plays, heard through OpenAL's loopback.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        writeTone(tone, 16000);
        writeTone(silence, 0);
    }

    // One second of 440 Hz, as an .au file: the simplest format that the decoder knows.
    static void writeTone(const std::string& path, int amplitude) {
        std::string bytes;
        const auto append = [&bytes](int value, int size) {
            while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
        };
        for (const int field : {0x2E736E64, 24, 2 * kRate, 3, kRate, 1}) append(field, 4);
        for (int i = 0; i < kRate; ++i) append(static_cast<int>(amplitude * std::sin(2.0 * kPi * 440 * i / kRate)), 2);
        writeFileAtomically(path, bytes);
    }

    static float largestStep(const std::vector<float>& samples) {
        float step = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    }

    static float peak(const std::vector<float>& samples, int from, int to) {
        return std::abs(std::ranges::max(samples | std::views::drop(from) | std::views::take(to - from), {},
                                         [](float sample) { return std::abs(sample); }));
    }

    struct Heard {
        int hertz;
        float peak;
    };

    Heard listen() {
        device->render(kRate / 20);
        const std::vector<float> samples = device->render(kRate / 5);
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return {rises * 5, std::ranges::max(samples)};
    }

    TemporaryFolder folder;
    std::string tone = folder.path() + "/tone";
    std::string silence = folder.path() + "/silence";
    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::openLoopback();
};

TEST_F(AudioTest, AnEffectTakesItsPitchAndGainAndStops) {
    ASSERT_TRUE(device->loadEffect(tone));
    const unsigned play = device->playEffect(tone, false, 1, 1);
    const Heard plain = listen();
    EXPECT_NEAR(plain.hertz, 440, 5);
    EXPECT_GT(plain.peak, 0.2);
    device->stopEffect(play);
    EXPECT_LT(listen().peak, 0.001);

    device->playEffect(tone, false, 1.5f, 0.5f);
    const Heard changed = listen();
    EXPECT_NEAR(changed.hertz, 660, 5);
    EXPECT_NEAR(changed.peak, plain.peak / 2, 0.01);

    device->stopAllEffects();
    device->playEffect(tone, false, 1, 1.6f);
    EXPECT_NEAR(listen().peak, plain.peak * 1.6, 0.01);
}

TEST_F(AudioTest, MusicLoopsOnlyWhenAskedTo) {
    for (const bool loop : {true, false}) {
        ASSERT_TRUE(device->playMusic(tone, loop));
        for (int quarter = 0; quarter < 10; ++quarter) listen();
        EXPECT_EQ(listen().peak > 0.2, loop);
    }
}

// A tune that began or ended on a sample far from zero would be heard as a tick; it rises and dies away over a
// moment instead, short enough to count as at once.
TEST_F(AudioTest, MusicRisesFromSilenceAndDiesAwayWhenStopped) {
    for (int replay = 0; replay < 2; ++replay) {
        ASSERT_TRUE(device->playMusic(tone, true));
        const std::vector<float> start = device->render(50 * kMillisecond);
        const float full = peak(start, 30 * kMillisecond, 50 * kMillisecond);
        EXPECT_GT(full, 0.2);
        EXPECT_LT(std::abs(start.front()), 0.01);
        EXPECT_LT(peak(start, 0, 2 * kMillisecond), 0.25 * full);
        EXPECT_LT(largestStep(start), kSmoothStep);

        // Stopping midway through a wave.
        std::vector<float> end = device->render(kMillisecond / 3);
        device->stopMusic();
        const std::vector<float> after = device->render(50 * kMillisecond);
        EXPECT_GT(peak(after, 0, 3 * kMillisecond), 0.5 * full);
        end.insert(end.end(), after.begin(), after.end());
        EXPECT_LT(largestStep(end), kSmoothStep);
        EXPECT_LT(peak(after, 20 * kMillisecond, 50 * kMillisecond), 0.001);
    }
}

// An effect cut off midway through a wave ticks as the music would, so every way in which one ends early lets it die
// away: stopped alone, stopped with all the rest, or giving up its voice to a new effect when all are busy.
TEST_F(AudioTest, AnEffectCutShortDiesAway) {
    ASSERT_TRUE(device->loadEffect(tone));
    ASSERT_TRUE(device->loadEffect(silence));
    const std::pair<const char*, std::function<void(unsigned)>> endings[] = {
        {"stopped", [this](unsigned play) { device->stopEffect(play); }},
        {"all stopped", [this](unsigned /*play*/) { device->stopAllEffects(); }},
        {"voice taken",
         [this](unsigned /*play*/) {
             for (int voice = 0; voice < 24; ++voice) device->playEffect(silence, false, 1, 1);
         }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        const unsigned play = device->playEffect(tone, false, 1.5f, 0.8f);
        const float full = peak(device->render(50 * kMillisecond), 30 * kMillisecond, 50 * kMillisecond);
        EXPECT_GT(full, 0.2);

        std::vector<float> before = device->render(kMillisecond / 3);
        end(play);
        const std::vector<float> after = device->render(50 * kMillisecond);
        EXPECT_GT(peak(after, 0, 3 * kMillisecond), 0.5 * full);
        EXPECT_LT(peak(after, 20 * kMillisecond, 50 * kMillisecond), 0.001);
        before.insert(before.end(), after.begin(), after.end());
        EXPECT_LT(largestStep(before), kSmoothStep * 1.5f);
        device->stopAllEffects();
        device->render(50 * kMillisecond);
    }
}

// A phone silences a game that goes to the background, and the desktop does the same: the effects that sound then die
// away as a stopped one does, whatever the game itself does on its way out.
TEST_F(AudioTest, EffectsDieAwayWhenTheGameGoesToTheBackground) {
    OpenAlDevice& heard = *device;
    const TemporaryFolder data;
    const Engine engine(Platform{folder.path(), data.path(), std::make_unique<NullRenderer>(), std::move(device)});
    AudioEngine::get().playEffect("tone");
    const float full = peak(heard.render(50 * kMillisecond), 30 * kMillisecond, 50 * kMillisecond);
    EXPECT_GT(full, 0.2);

    std::vector<float> before = heard.render(kMillisecond / 3);
    Director::get().enterBackground();
    const std::vector<float> after = heard.render(50 * kMillisecond);
    EXPECT_GT(peak(after, 0, 3 * kMillisecond), 0.5 * full);
    EXPECT_LT(peak(after, 20 * kMillisecond, 50 * kMillisecond), 0.001);
    before.insert(before.end(), after.begin(), after.end());
    EXPECT_LT(largestStep(before), kSmoothStep);
    Director::get().enterForeground();
}

TEST_F(AudioTest, NoiseIsRefused) {
    writeFileAtomically(tone, "this is no sound");
    EXPECT_FALSE(device->loadEffect(tone));
    EXPECT_FALSE(device->playMusic(tone, true));
}

}  // namespace
}  // namespace engine
