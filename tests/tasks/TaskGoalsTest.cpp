/*
 * Runs single tasks to the edge of their goals and over it. Each case goes through
 * expectDoneOnlyAtTheLastStep(): activateOnly() stores task states in which one task is active,
 * restarts the game so that they are read, and then the two lambdas of the case stage events.
 * check() hands the result to the AchievementManager, through the round if one is going on and
 * through the settings otherwise. The helpers share round, so the ones that touch the hero, a pool
 * or the swing engine need play() first. Most helpers end with check() themselves, since a task
 * sees a staged event only when the manager looks.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <functional>
#include <string>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "game/PoolManager.h"
#include "game/player/Player.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/targets/PillarBar.h"
#include "game/targets/PillarObjectPool.h"
#include "game/targets/Rock.h"
#include "model/Character.h"
#include "model/ConsumableItem.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "platform/MD5Helper.h"
#include "support/GameFixture.h"
#include "tasks/Achievement.h"
#include "tasks/AchievementManager.h"

namespace aiora {
namespace {

// Stages events in a real round, with the world held still, and lets the task manager look after each.
class TaskGoals : public testing_support::GameFixture {
protected:
    // What comes within one step of a task's goal, and that step.
    struct Case {
        // The number under which the task is stored in the state string.
        int id;
        // Must leave the task active, even after another check().
        std::function<void()> nearly;
        // Must complete the task on its own, starting from what nearly() left behind.
        std::function<void()> finish;
    };

    // The cases of one test run one after another in the same fixture. Each begins with a restart,
    // so neither progress nor a round carries over, and the trace names the task when an
    // expectation fails.
    void expectDoneOnlyAtTheLastStep(std::initializer_list<Case> cases) {
        for (const auto& [id, nearly, finish] : cases) {
            activateOnly(id);
            SCOPED_TRACE(task->getAchievementID_forAnalytics());
            nearly();
            // Staging may end with a call that does not look by itself, such as activateMagnet(),
            // so the manager looks once more before the state is read.
            check();
            EXPECT_EQ(task->getAchievementState(), ACHIEVEMENT_STATE_ACTIVE);
            finish();
            check();
            EXPECT_EQ(task->getAchievementState(), ACHIEVEMENT_STATE_COMPLETED);
        }
    }

    // Every other task is collected, which makes the multiplier 57.
    void activateOnly(int activeId) {
        // The entries are joined by semicolons as id=state, and ids 0 and 1 stand outside the loop
        // because they are neither collected nor active. With activeId 5 the string begins
        // "0=0;1=0;2=1;3=1;4=1;5=3=0;6=1".
        std::string states = "0=0;1=0";
        for (int id = 2; id <= 172; ++id) states += ";" + std::to_string(id) + (id == activeId ? "=3=0" : "=1");
        engine::UserDefaults::get().setString("abvv1", states);
        // The digest covers the finished string with the salt behind it, so it can only be made
        // after the last id has been appended, and both entries must be stored before the restart.
        engine::UserDefaults::get().setString("degg", MD5Helper::getMD5(states + std::string(config::kTaskStatesSalt)));
        skipTutorial();
        // Forgets the round of the previous case, so that check() takes the menu path until play()
        // starts another.
        round = nullptr;
        restart();
        // Asked for after the restart, since the manager then holds the tasks built from the
        // string above. The task is the only active one and therefore the first.
        task = manager()->getActiveTasks().at(0);
    }

    // With the default of 0 the manager looks at what has been staged without any time passing for
    // it. Tasks that measure time get their seconds through dt instead.
    void check(float dt = 0) {
        if (round) {
            manager()->updateDuringGame(round, dt);
        } else {
            settings()->update(dt);
        }
    }

    // Leaves the round that is going on, if there is one, and launches the character in a new one.
    void play(Level level = LEVEL_1) {
        // A second play() within a case is how a test crosses from one round to the next: the old
        // round is left through the menu and given two frames before the new one starts.
        if (round) {
            round->getGameScene()->menuExitCallback(nullptr, true);
            frames(2);
        }
        // Set before startRound(), so that the round is created for this level.
        settings()->setCurrentLevel(level);
        // Everything placed or hooked earlier belonged to the old round. From here on the helpers
        // work on the new one.
        round = startRound()->getGameEngine();
        check();
        // The launch aims at a bar of its own, which uses up one free spot, so whatever a test
        // places afterwards lies further to the right.
        hero()->launch(place(PILLAR_BAR_BOTTOM)->getPosition());
        check();
    }

    // The boosts are enabled before play(), so the new round finds them switched on. Each call
    // adds another 1000 coins first.
    void playWithBoosts(std::initializer_list<ConsumableItemType> boosts) {
        player()->modifyCoinsAndSave(1000);
        for (ConsumableItemType boost : boosts) player()->getConsumableItem(boost)->setEnabledState(true);
        play();
    }

    // Puts the body in place at once instead of flying it there, and turns it upright. The manager
    // sees only the end point, so a test can step to either side of a limit, such as 79.9 and 80.
    void moveTo(b2Vec2 position) {
        hero()->getBody()->SetTransform(position, 0);
        check();
    }

    // Distance is counted from x = 9.5: flyTo(52) puts the hero at x = 61.5 and flyTo(53) at 62.5.
    // The height stays at 30, well below the 80 that task 2 asks for.
    void flyTo(int metres) { moveTo({9.5f + static_cast<float>(metres), 30}); }

    // Spots are 50 apart at a height of 500: the first is x = 50, the second x = 100. The counter
    // is not reset between rounds, so no two objects of a test share a place.
    b2Vec2 freeSpot() { return {50.0f * static_cast<float>(++spotsTaken), 500}; }

    PillarBar* place(PillarBarType type) {
        return round->getPoolManager()->pillars().retainObject(type, PILLAR_SCALE_NORMAL, freeSpot(), true, false);
    }

    // Unlike a pillar bar, which one call to its pool sets up, a rock is fetched, given its place
    // and then added to the round.
    Rock* placeRock() {
        Rock* rock = round->getPoolManager()->rocks().getObject(round);
        rock->init(freeSpot());
        round->addObject(rock);
        return rock;
    }

    // Shoots the rope at a point inside the target and requires that it catches this very object,
    // before the manager looks.
    void hook(GameObject* target) {
        // The middle of an arch is air.
        b2MassData part;
        // The centre of mass of a single fixture, in the body's own coordinates, which
        // GetWorldPoint() turns into a point of the world.
        target->getBody()->GetFixtureList()->GetMassData(&part);
        // A failed assertion leaves only hook(), without the check; the calling lambda carries on.
        ASSERT_EQ(hero()->testPlayerShootsRope(target->getBody()->GetWorldPoint(part.center), true, false, false),
                  target);
        check();
    }

    // Each hook gets a newly placed target, so count hooks are count different targets.
    void hookNew(PillarBarType type, int count) {
        for (int i = 0; i < count; ++i) hook(place(type));
    }

    // One call is one jump, which matters to tasks that want their flips together:
    // jumpWithFlips(1) twice is not jumpWithFlips(2).
    void jumpWithFlips(int flips) {
        round->getSwingEngine()->playerStartsFlying();
        for (int i = 0; i < flips; ++i) {
            // A full turn is about 6.28 radians, so 7.1 is safely one flip. Even if the excess
            // adds up, six flips make 42.6, short of the 43.98 of a seventh turn.
            hero()->getBody()->SetTransform(hero()->getPosition(), hero()->getBody()->GetAngle() + 7.1f);
            round->getSwingEngine()->update(0);
            check();
        }
    }

    // Coins are doubled.
    void collect(int coins, CoinSource source) {
        // The argument is the amount after doubling, so it should be even: collect(14) adds 7 and
        // yields 14, while collect(3) would yield only 2.
        round->addCoin(coins / 2, source);
        check();
    }

    // The manager looks once, after all the crashes, and so has to cope with several at a time.
    void crashBalloons(int count) {
        for (int i = 0; i < count; ++i) round->airballoonCrashed();
        check();
    }

    // Looked up at each call, because a restart comes between the cases.
    static AchievementManager* manager() { return settings()->getAchievementManager(); }
    Player* hero() const { return round->getPlayer(); }

    // Belongs to the current case; activateOnly() replaces it.
    Achievement* task = nullptr;
    // Null means that the game is in the menu, and check() chooses its path by it.
    GameEngine* round = nullptr;
    int spotsTaken = 0;
};

// clang-format off
TEST_F(TaskGoals, SomeMustBeMetWithinOneRound) {
    // Where a case plays twice, the first round must leave nothing behind: 14 coins and 14 coins
    // do not finish task 3, but 2 more in the second round do. Task 21 ignores the 50 coins that
    // are not the pet's. Task 141 leans on the multiplier of 57: 5263 times 57 is 299991 and 5264
    // times 57 is 300048, on either side of 300000, and the longer flight in level 1 does not
    // help.
    expectDoneOnlyAtTheLastStep({
        {2, [&] { play(); moveTo({20, 79.9f}); }, [&] { moveTo({20, 80}); }},
        {3, [&] { play(); collect(14, COIN_SOURCE_PLAYER); play(); collect(14, COIN_SOURCE_PET); },
            [&] { collect(2, COIN_SOURCE_FLIP); }},
        {5, [&] { play(); }, [&] { round->activateMagnet(false); }},
        {10, [&] { play(); flyTo(52); }, [&] { flyTo(53); }},
        {21, [&] { play(); collect(4, COIN_SOURCE_PET); collect(50, COIN_SOURCE_PLAYER); },
             [&] { collect(2, COIN_SOURCE_PET); }},
        {22, [&] { play(); jumpWithFlips(1); jumpWithFlips(1); }, [&] { jumpWithFlips(2); }},
        {23, [&] { play(); hero()->splashWater(hero()->getLimbs().front().get()); }, [&] { hero()->update(1.6f); }},
        {49, [&] { play(); crashBalloons(7); play(); crashBalloons(7); }, [&] { crashBalloons(1); }},
        {141, [&] { play(LEVEL_1); flyTo(11000); play(LEVEL_2); flyTo(5263); }, [&] { flyTo(5264); }},
    });
}

TEST_F(TaskGoals, SomeAddUpOverManyRounds) {
    // Here the earlier round does count. Tasks 16 and 17 add 6, 3 and 1 to reach 10, and task 38
    // adds 60, 38 and 2 to reach 100. In task 12 flying back to 40 and out to 50 again adds
    // nothing: the furthest points, 50 and 37, make 87, and 38 makes 88.
    expectDoneOnlyAtTheLastStep({
        {4, [&] { play(); settings()->incrementPlayedGamesAmount(); settings()->incrementPlayedGamesAmount(); },
            [&] { settings()->incrementPlayedGamesAmount(); }},
        {12, [&] { play(); flyTo(50); flyTo(40); flyTo(50); play(); flyTo(37); }, [&] { flyTo(38); }},
        {16, [&] { play(); jumpWithFlips(6); play(); jumpWithFlips(3); }, [&] { jumpWithFlips(1); }},
        {17, [&] { play(); crashBalloons(6); play(); crashBalloons(3); }, [&] { crashBalloons(1); }},
        {28, [&] { play(); round->toggleFlyer(); check(0.71f); check(1); check(0.9f);
                   // The 9 seconds pass before this round toggles its flyer, so they must not
                   // count.
                   play(); check(9); round->toggleFlyer(); check(0.6f); check(0.11f); check(1); },
             [&] { check(1); }},
        {38, [&] { play(); collect(60, COIN_SOURCE_PET); play(); collect(38, COIN_SOURCE_PET); },
             [&] { collect(2, COIN_SOURCE_PET); }},
        {42, [&] { play(); round->activateMagnet(true); check(); play(); round->activateMagnet(false); },
             [&] { round->activateMagnet(true); }},
        {33, [&] { playWithBoosts({CONSUMABLE_AIRBAG});
                   // Four rounds with both boosts, after one with the airbag alone, still leave
                   // the task open.
                   for (int i = 0; i < 4; ++i) playWithBoosts({CONSUMABLE_AIRBAG, CONSUMABLE_GLIDER}); },
             [&] { playWithBoosts({CONSUMABLE_AIRBAG, CONSUMABLE_GLIDER}); }},
    });
}

TEST_F(TaskGoals, ARopeTargetCountsOnceARound) {
    // The speed is set before the hook, since hook() lets the manager look at once. A piece at 0
    // or 0.05 does not finish task 6, but one rising at 1 does.
    const auto hookPiece = [&](float upwardSpeed) {
        PillarBar* piece = place(PILLAR_BAR_TOP);
        piece->getBody()->SetLinearVelocity({0, upwardSpeed});
        hook(piece);
    };
    // In the first case a rock hooked at the start does not finish task 6, while one hooked after
    // the flight to 20 does. The statues of task 14 add up over rounds as 2, 2 and 1, the arches
    // of task 25 as 10, 9 and 1.
    expectDoneOnlyAtTheLastStep({
        {6, [&] { play(); hook(placeRock()); hookPiece(0); flyTo(20); }, [&] { hook(placeRock()); }},
        {6, [&] { play(); flyTo(20); hookPiece(0.05f); }, [&] { hookPiece(1); }},
        {14, [&] { play(); hookNew(PILLAR_BAR_STATUE, 2); play(); hookNew(PILLAR_BAR_STATUE, 2); },
             [&] { hookNew(PILLAR_BAR_STATUE, 1); }},
        {25, [&] { play(); hookNew(PILLAR_BAR_ARCH, 10); play(); hookNew(PILLAR_BAR_ARCH, 9); },
             [&] { hookNew(PILLAR_BAR_ARCH, 1); }},
        {36, [&] { play(); PillarBar* arch = place(PILLAR_BAR_ARCH); hook(arch); hookNew(PILLAR_BAR_STATUE, 1);
                   // Hooking the first arch again changes nothing; only a third different arch
                   // completes the task.
                   hookNew(PILLAR_BAR_ARCH, 1); hook(arch); },
             [&] { hookNew(PILLAR_BAR_ARCH, 1); }},
    });
}

TEST_F(TaskGoals, ARocketFlightIsMeasuredFromTheLatestRocket) {
    // The zero-length update lets the hero take up the rocket where he is, and the check shows it
    // to the manager before he moves on.
    const auto ignite = [&] { hero()->startRocket(ROCKET_1); hero()->update(0); check(); };
    // The second rocket starts at 305, so 410 is 105 metres from it although it is 210 from the
    // first. At 411 the flight is 106 metres long and the task is done.
    expectDoneOnlyAtTheLastStep({
        {31, [&] { play(); flyTo(200); ignite(); flyTo(305); ignite(); flyTo(410); }, [&] { flyTo(411); }},
    });
}

// No case calls play(), so round stays null and each check() goes through the settings.
TEST_F(TaskGoals, SomeAreMetInTheMenu) {
    const auto upgrade = [&](ShopItemType type) { player()->getShopItem(type)->setLevel(1, true); };
    // The flag tells whether the request was really sent, and the list holds its one recipient.
    const auto finishDialog = [&](FacebookRequestType type, bool sent) {
        manager()->cciFbDialogCompleted(1, type, sent, {"friend"});
    };
    // An unsent life request does not count for task 35, and a sent one does not count for task
    // 39, which wants a gift. Tasks 43 and 61 each need a character and a pet, bought in opposite
    // orders here, and task 48 needs all three upgrades.
    expectDoneOnlyAtTheLastStep({
        {29, [] {}, [&] { manager()->cciFacebookActionCompleted(FB_ACTION_FRIENDS_INVITED, 4); }},
        {35, [&] { finishDialog(FB_REQUEST_LIFE_REQUEST, false); }, [&] { finishDialog(FB_REQUEST_LIFE_REQUEST, true); }},
        {39, [&] { finishDialog(FB_REQUEST_LIFE_REQUEST, true); }, [&] { finishDialog(FB_REQUEST_LIFE_GIFT, true); }},
        {43, [&] { settings()->getCharacterInIndex(0)->buy(); }, [&] { settings()->getPetInIndex(2)->buy(); }},
        {48, [&] { upgrade(SHOPITEM_ROPE); upgrade(SHOPITEM_GLIDER); }, [&] { upgrade(SHOPITEM_AIRBAG); }},
        {61, [&] { settings()->getPetInIndex(3)->buy(); }, [&] { settings()->getCharacterInIndex(1)->buy(); }},
    });
}
// clang-format on

}  // namespace
}  // namespace aiora
