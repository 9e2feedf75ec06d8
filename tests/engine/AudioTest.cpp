#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/audio/backend/OpenAlDevice.h"
#include "engine/core/Geometry.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

constexpr int kRate = OpenAlDevice::kLoopbackRate;

// What the real device plays, heard through OpenAL's loopback.
class AudioTest : public ::testing::Test {
protected:
    // One second of 440 Hz, as an .au file: the simplest format that the decoder knows.
    AudioTest() {
        std::string bytes;
        const auto append = [&bytes](int value, int size) {
            while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
        };
        for (const int field : {0x2E736E64, 24, 2 * kRate, 3, kRate, 1}) append(field, 4);
        for (int i = 0; i < kRate; ++i) append(static_cast<int>(16000 * std::sin(2.0 * kPi * 440 * i / kRate)), 2);
        writeFileAtomically(tone, bytes);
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
    // The steepest step of the tone itself, with some room.
    constexpr float kSmoothStep = 0.05f;
    const auto largestStep = [](const std::vector<float>& samples) {
        float step = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    };
    const auto peak = [](const std::vector<float>& samples, int from, int to) {
        return std::ranges::max(samples | std::views::drop(from) | std::views::take(to - from), {},
                                [](float sample) { return std::abs(sample); });
    };
    constexpr int kMillisecond = kRate / 1000;

    for (int replay = 0; replay < 2; ++replay) {
        ASSERT_TRUE(device->playMusic(tone, true));
        const std::vector<float> start = device->render(50 * kMillisecond);
        const float full = std::abs(peak(start, 30 * kMillisecond, 50 * kMillisecond));
        EXPECT_GT(full, 0.2);
        EXPECT_LT(std::abs(start.front()), 0.01);
        EXPECT_LT(std::abs(peak(start, 0, 2 * kMillisecond)), 0.25 * full);
        EXPECT_LT(largestStep(start), kSmoothStep);

        // Stopping midway through a wave.
        std::vector<float> end = device->render(kMillisecond / 3);
        device->stopMusic();
        const std::vector<float> after = device->render(50 * kMillisecond);
        EXPECT_GT(std::abs(peak(after, 0, 3 * kMillisecond)), 0.5 * full);
        end.insert(end.end(), after.begin(), after.end());
        EXPECT_LT(largestStep(end), kSmoothStep);
        EXPECT_LT(std::abs(peak(after, 20 * kMillisecond, 50 * kMillisecond)), 0.001);
    }
}

TEST_F(AudioTest, NoiseIsRefused) {
    writeFileAtomically(tone, "this is no sound");
    EXPECT_FALSE(device->loadEffect(tone));
    EXPECT_FALSE(device->playMusic(tone, true));
}

}  // namespace
}  // namespace engine
