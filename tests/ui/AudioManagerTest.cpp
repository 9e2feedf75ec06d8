/*
 * Drives an AudioManager frame by frame and reads from the fixture's sound record what it starts
 * and stops. Requests only queue up; playSoundsForThisFrame() decides what becomes of them, by the
 * time since the last start, by priority and by how many wait. The tests therefore alternate
 * request() with pump(), whose frame lengths add up to the moments of interest.
 */
#include <gmock/gmock.h>

#include "app/ISettings.h"
#include "engine/audio/AudioEngine.h"
#include "support/EngineFixture.h"
#include "ui/AudioManager.h"
#include "ui/Sound.h"

namespace aiora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both switches begin switched on. The manager holds a pointer to this object, so a test can flip
// them while it runs.
struct Switches final : ISettings {
    bool getSound() const override { return sound; }
    bool getMusic() const override { return music; }
    bool sound = true, music = true;
};

class AudioManagerTest : public testing_support::EngineFixture {
protected:
    AudioManagerTest() { initSounds(); }

    void request(SoundEnum sound, int times = 1) {
        for (int i = 0; i < times; ++i) audio.playSound(sound, 1, 1);
    }

    // The files that start in frames of these lengths.
    std::vector<std::string> pump(std::initializer_list<float> frameTimes) {
        // Cleared first, so that each call returns only the effects of its own frames. They remain
        // in the record afterwards for a look at gain and pitch.
        sounds.effects.clear();
        for (float dt : frameTimes) audio.playSoundsForThisFrame(dt);
        std::vector<std::string> files;
        for (const auto& effect : sounds.effects) files.push_back(effect.file);
        return files;
    }

    // Declared before the manager, which is built with its address.
    Switches switches;
    AudioManager audio{&switches};
};

TEST_F(AudioManagerTest, OfOrdinaryRequestsTheFirstOfTheHighestPriorityStartsAndTheRestAreDropped) {
    // The winner is the middle request, so its place in the queue alone does not decide. The
    // second frame would be long enough for another effect, yet none is left.
    for (SoundEnum sound : {SOUND_COIN, SOUND_NAPPI, SOUND_CUT}) request(sound);
    EXPECT_THAT(pump({0.1f, 0.1f}), ElementsAre("sounds/nappi.ogg"));
}

TEST_F(AudioManagerTest, AnImportantRequestWaitsOutTheGapAndPushesOrdinaryOnesAside) {
    // The first two frames make 0.04 seconds, which is still within the gap.
    request(SOUND_MAGNEETTI);
    EXPECT_THAT(pump({0.02f, 0.02f}), IsEmpty());
    request(SOUND_NAPPI);
    EXPECT_THAT(pump({0.02f, 0.1f}), ElementsAre("sounds/magneetti.ogg"));
}

TEST_F(AudioManagerTest, ABacklogOfSixIsDropped) {
    struct Case {
        int requests;
        float firstFrame;
        std::size_t heard;
    };
    // The gap is over in a first frame of 0.1: seven requests become one start and six waiting,
    // which are dropped, while six become one start and five waiting, which follow one per frame.
    // After only 0.02 nothing may start, so all six still wait and are dropped.
    for (const auto& [requests, firstFrame, heard] : {Case{7, 0.1f, 1}, Case{6, 0.1f, 6}, Case{6, 0.02f, 0}}) {
        // An effect has just started.
        request(SOUND_COIN);
        pump({0.1f});
        request(SOUND_OSTO, requests);
        EXPECT_EQ(pump({firstFrame, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}).size(), heard) << requests;
    }
}

// After 0.01 seconds the request is still there for the next frame. After 0.02 it is looked at,
// finds the gap still open and is dropped, since ordinary requests do not wait.
TEST_F(AudioManagerTest, AnOrdinaryRequestSurvivesOnlyAFrameTooShortToBeLookedAt) {
    request(SOUND_COIN);
    EXPECT_THAT(pump({0.01f, 0.1f}), ElementsAre("sounds/coin.ogg"));
    request(SOUND_COIN);
    EXPECT_THAT(pump({0.02f, 0.1f}), IsEmpty());
}

TEST_F(AudioManagerTest, ADelayedRequestStartsWhenDueAndMayPlayLowerThanAnImmediateOne) {
    // Two frames make 0.2 seconds, short of the delay of 0.25; the third makes 0.3. The pitch of
    // 0.3 is kept here, while the immediate request below is raised to 0.5.
    audio.playSoundWithDelay(SOUND_UFO, 0.25f, 2, 0.3f);
    EXPECT_THAT(pump({0.1f, 0.1f}), IsEmpty());
    ASSERT_THAT(pump({0.1f, 0.1f}), ElementsAre("sounds/ufo.ogg"));
    EXPECT_EQ(sounds.effects[0].pitch, 0.3f);
    EXPECT_EQ(sounds.effects[0].gain, 2);

    audio.playSound(SOUND_UFO, 1, 0.3f);
    ASSERT_EQ(pump({0.1f}).size(), 1u);
    EXPECT_EQ(sounds.effects[0].pitch, 0.5f);
}

// Only the second row has been started, so stopping the first passes 0 to the engine and leaves
// the other row's effect alone.
TEST_F(AudioManagerTest, RowsThatShareAFileAreStoppedApart) {
    request(SOUND_OSTO2_B);
    pump({0.1f});
    audio.stopSound(SOUND_OSTO2_A);
    audio.stopSound(SOUND_OSTO2_B);
    EXPECT_THAT(sounds.stopped, ElementsAre(0u, testing::Ne(0u)));
}

TEST_F(AudioManagerTest, StoppingAllSoundsSilencesThoseThatWaitToo) {
    request(SOUND_NAPPI);
    audio.stopAllSounds();
    EXPECT_THAT(pump({0.1f}), IsEmpty());

    request(SOUND_ROCKET_BIG_SUIHKU);
    // Due within the two frames below if it were not cancelled.
    audio.playSoundWithDelay(SOUND_UFO, 0.15f, 1, 1);
    audio.stopAllSounds();
    EXPECT_THAT(pump({0.1f, 0.1f}), IsEmpty());
}

TEST_F(AudioManagerTest, ASlowDeviceGetsALongerGap) {
    // Created before the switch to slow audio, so that it catches the message.
    const testing_support::LogRecord log;
    engine::AudioEngine::get().setSlowAudio(true);
    // Nothing starts at 0.12 seconds, where frames of 0.1 are enough elsewhere; at 0.18 the longer
    // gap is over.
    request(SOUND_OSTO);
    EXPECT_THAT(pump({0.06f, 0.06f}), IsEmpty());
    EXPECT_EQ(pump({0.06f}).size(), 1u);
    EXPECT_EQ(log.count("Switching to bigger sound latency"), 1);
}

// Music starts with the sound switch alone. The effect requested while that switch was off is not
// kept for later.
TEST_F(AudioManagerTest, TheBackgroundChannelNeedsEitherSwitchAndEffectsNeedTheirOwn) {
    switches.sound = switches.music = false;
    audio.playMusic("musics/rope_menu.mp3", true);
    request(SOUND_OSTO);
    EXPECT_EQ(sounds.music, "");

    switches.sound = true;
    audio.playMusic("musics/rope_menu.mp3", true);
    EXPECT_EQ(sounds.music, "musics/rope_menu.mp3");
    EXPECT_THAT(pump({0.1f}), IsEmpty());
}

}  // namespace
}  // namespace aiora
