/*
 * Plays rounds through the engine and checks the rules that hold them together: time steps, work
 * put off until the physics step ends, the launch, score, targets and boosts. The tests place or
 * drop the character through the fixture, then read the outcome from the round, the player and the
 * settings. A round waits for its launch, so tests about play launch before they move the
 * character.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "app/Settings.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/ConsumableItem.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "support/RoundFixture.h"

namespace aiora {
namespace {

using GameEngineTest = testing_support::RoundFixture;

// Records its updates, and leaves the round when told to.
struct Probe : GameObject {
    using GameObject::GameObject;
    void update(float dt) override { steps.push_back(dt); }
    bool isRemoved() override { return leaving; }
    void releaseObject() override { ++releases; }

    std::vector<float> steps;
    bool leaving = false;
    int releases = 0;
};

TEST_F(GameEngineTest, CutsSlowFramesIntoStepsAndRunsTheWorldAtTheLevelsSpeed) {
    begin(LEVEL_5);
    launch();
    moveTo({5, 500});
    Probe probe(round);
    round->addObject(&probe);
    // A body moving at 1 unit a second serves as the world's clock: its x is the simulated time.
    // For the 0.030 s frame that is 2 steps of 0.015 s at speed 1.38, or 0.0414.
    b2BodyDef clockDef;
    clockDef.type = b2_kinematicBody;
    clockDef.linearVelocity = {1, 0};
    b2Body* clock = round->getWorld()->CreateBody(&clockDef);

    // A short frame is raised to 1/60 s, and a long one ends at three steps: of 0.5 s only 3 times
    // 0.033 s is played, so a stall slows the game down instead of making bodies leap.
    const struct {
        float frame;
        int steps;
        float step;
    } cases[]{
        {0.010f, 1, 1 / 60.0f}, {0.020f, 1, 0.020f}, {0.030f, 2, 0.015f}, {0.060f, 3, 0.0198f}, {0.5f, 3, 0.033f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        probe.steps.clear();
        clock->SetTransform({0, 0}, 0);
        round->update(c.frame);
        EXPECT_EQ(std::ssize(probe.steps), c.steps);
        for (float step : probe.steps) EXPECT_FLOAT_EQ(step, c.step);
        EXPECT_NEAR(clock->GetPosition().x, 1.38 * c.steps * c.step, 1e-5);
    }

    const auto slotOf = [this](Probe* p) {
        return std::ranges::find(round->getObjects(), p) - round->getObjects().begin();
    };
    const auto slot = slotOf(&probe);
    probe.leaving = true;
    round->updateObjects(0);
    EXPECT_EQ(probe.releases, 1);
    round->addObject(&probe);
    EXPECT_EQ(slotOf(&probe), slot);
    // The probe still asks to leave, so this takes it out of the round, which outlives this local
    // object.
    round->updateObjects(0);
}

TEST_F(GameEngineTest, WorkThatAContactAsksOfTheWorldWaitsForTheEndOfTheStep) {
    struct Bubble : GameObject {
        using GameObject::GameObject;
        void contactEvent(b2Fixture*) override {
            // Box2D locks the world while it reports contacts, and no body may be destroyed then,
            // so the release is queued. The flag set next shows that it did not run at once.
            engine_->whenWorldUnlocked([this] { release(); });
            keptItsBodyInTheContact = getBody() != nullptr;
        }
        bool keptItsBodyInTheContact = false;
    };
    begin();
    Bubble bubble(round);
    bubble.init(1, {60, 1}, {0.5f, 0.5f}, b2_dynamicBody, "", 0, {});
    EXPECT_TRUE(runUntil([&] { return bubble.getBody() == nullptr; }));
    EXPECT_TRUE(bubble.keptItsBodyInTheContact);
}

TEST_F(GameEngineTest, TheFirstTapSkipsTheOpeningAndOnlyATapOnATargetLaunches) {
    begin();
    // Read after begin(), so the life missing below was spent by the launch and not by opening the
    // round.
    const int lives = player()->getLivesHandler()->getLivesRemaining();
    tap({900, 400});
    EXPECT_EQ(round->getGameState(), GAME_STATE_WAITING);
    frames(10);
    tapWorld({4.5f, 59});
    EXPECT_EQ(round->getGameState(), GAME_STATE_WAITING);
    EXPECT_TRUE(showsKey("taptolaunch"));

    tapWorld({28, 52});
    EXPECT_EQ(round->getGameState(), GAME_STATE_RUNNING);
    EXPECT_FALSE(showsKey("taptolaunch"));
    EXPECT_EQ(player()->getLivesHandler()->getLivesRemaining(), lives - 1);
    EXPECT_TRUE(runUntil([this] { return character()->getRope() && round->getActualMetersReached() > 15; }));
}

TEST_F(GameEngineTest, AnArrowPointedAgainReplacesTheOneBefore) {
    begin();
    const auto nodes = [this] { return std::ssize(round->getGameScene()->getChildren()); };
    round->showArrowToPoint({28, 52});
    const auto withArrow = nodes();
    round->showArrowToPoint({40, 52});
    EXPECT_EQ(nodes(), withArrow);
    round->hideArrow();
    EXPECT_EQ(nodes(), withArrow - 1);
}

TEST_F(GameEngineTest, ScoresWholeMetresTimesTheLevelUntilDeath) {
    begin(LEVEL_3);
    launch();
    // Distance counts from about x = 9: at 10.3 one whole metre is done, worth 3 at this level,
    // and at 100.7 there are 91, worth 273.
    for (const auto& [x, score] : {std::pair{5.0f, 0}, {9.7f, 0}, {10.3f, 3}, {100.7f, 273}}) {
        moveTo({x, 200});
        EXPECT_EQ(round->getScore(), score) << x;
    }
    // The score follows the present position, not the farthest: back at 50.5 only 41 metres count,
    // about 123.
    fallAt(50.5f);
    const int atDeath = round->getScore();
    EXPECT_NEAR(atDeath, 123, 3);
    moveTo({300, 50});
    EXPECT_EQ(round->getScore(), atDeath);
    EXPECT_NEAR(round->getActualMetersReached(), 41.5, 1);
}

TEST_F(GameEngineTest, ReachingTheTargetEarnsOneLifeAndSetsAFartherTarget) {
    begin();
    launch();
    const int lives = player()->getLivesHandler()->getLivesRemaining();
    const int target = settings()->getNextTargetDistance();
    // With the start near x = 9, target + 7 is 2 metres short and target + 11 is 2 metres past it.
    moveTo({static_cast<float>(target) + 7, 300});
    EXPECT_EQ(player()->getLivesHandler()->getLivesRemaining(), lives);
    moveTo({static_cast<float>(target) + 11, 300});
    frames(5);
    EXPECT_EQ(player()->getLivesHandler()->getLivesRemaining(), lives + 1);
    EXPECT_GT(settings()->getNextTargetDistance(), target);
}

TEST_F(GameEngineTest, BoostTimesAddUpAndEndAtDeath) {
    begin();
    launch();
    moveTo({50, 500});
    const auto magnetSeconds = static_cast<float>(player()->getShopItem(SHOPITEM_MAGNET)->getCurrentAmount());
    round->activateMagnet(false);
    round->activatePowerRope(6);
    frames(60);
    round->activateMagnet(true);
    // Two activations add up, less the second that passed in 60 frames. The maximum is then the
    // new total, not the length of one magnet.
    EXPECT_NEAR(round->currentMagnetTime(), 2 * magnetSeconds - 1, 0.02);
    EXPECT_EQ(round->maxMagnetTime(), round->currentMagnetTime());
    EXPECT_EQ(round->getMagnetsCollectedAmount(), 2);
    EXPECT_EQ(round->getMagnetsCollectedByPetAmount(), 1);
    EXPECT_TRUE(round->isPowerRope());

    fallAt(50);
    EXPECT_FALSE(round->isMagnet());
    EXPECT_FALSE(round->isPowerRope());
}

TEST_F(GameEngineTest, KidsModeTradesTheBoostsForAHundredRopes) {
    launchMenu();
    player()->modifyCoinsAndSave(5000);
    // The start boost is enabled as well, so that its absence from the round is the doing of kids
    // mode.
    player()->getConsumableItem(CONSUMABLE_START_BOOST)->setEnabledState(true);
    player()->getConsumableItem(CONSUMABLE_KIDS_MODE)->setEnabledState(true);
    begin(LEVEL_KIDS);
    EXPECT_FALSE(round->isRocketEnabledAtStart());
    EXPECT_EQ(round->ropesLeft(), player()->getShopItem(SHOPITEM_ROPE)->getCurrentAmount() + 100);
}

}  // namespace
}  // namespace aiora
