/*
 * Checks the numbers behind the shop, the boosts, the levels, the pets and the voices of the
 * characters. The cases work on the one player and settings that the fixture provides: they set up
 * coins, levels or scores, call the model as the game would and compare what it then reports.
 * Coins carry over from step to step within a case, so the order of the calls is part of what is
 * checked.
 */
#include <vector>

#include "app/Settings.h"
#include "engine/render/SpriteFrame.h"
#include "model/Character.h"
#include "model/ConsumableItem.h"
#include "model/LevelItem.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "support/GameFixture.h"

namespace aiora {
namespace {

using Catalogue = testing_support::GameFixture;

TEST_F(Catalogue, UpgradesCostAndGiveWhatTheyShould) {
    const struct {
        ShopItemType type;
        std::vector<int> prices;
        int lastAmount;
        bool soldOut;
    } cases[]{
        {SHOPITEM_MAGNET, {500, 2000, 4000, 6000, 10000, 20000, 30000, 40000}, 27, false},
        {SHOPITEM_ROPE, {200, 400, 700, 1000, 1200, 1500, 1700, 1900}, 13, false},
        {SHOPITEM_ROCKET_UPGRADES, {1000, 2000, 4000, 7000, 10000, 20000, 30000, 40000, 50000, 60000}, 11, true},
        {SHOPITEM_SKIP_TASK, {1000, 1200, 1400, 1600, 1800, 2000, 2200}, 35, false},
        {SHOPITEM_GLIDER, {500, 2000, 4000, 7000, 10000}, 16, true},
        {SHOPITEM_START_BOOST, {1000, 3000, 7000, 14000, 20000}, 25, true},
        {SHOPITEM_AIRBAG, {1000, 2000, 4000, 10000, 20000}, 25, true},
    };
    for (const auto& [type, prices, lastAmount, soldOut] : cases) {
        SCOPED_TRACE(type);
        ShopItem* item = player()->getShopItem(type);
        for (int price : prices) {
            // modifyCoinsAndSave takes a difference, so this brings the purse to one coin short of
            // the price whatever it held. After a sold-out upgrade has left 1000000, a price of
            // 1000 gives 999 - 1000000 = -999001. A refused purchase must cost nothing, or the one
            // coin added next would not be enough.
            player()->modifyCoinsAndSave(price - 1 - player()->getCoins());
            EXPECT_FALSE(item->buyItemAndDecreaseMoney());
            player()->modifyCoinsAndSave(1);
            EXPECT_TRUE(item->buyItemAndDecreaseMoney());
            EXPECT_EQ(player()->getCoins(), 0);
        }
        EXPECT_EQ(item->getCurrentAmount(), lastAmount);
        // Money is no obstacle now, so a refusal can only mean that the upgrade has no further
        // level.
        player()->modifyCoinsAndSave(1000000);
        EXPECT_EQ(item->buyItemAndDecreaseMoney(), !soldOut);
    }
}

TEST_F(Catalogue, AnUpgradeOpensOnceItsThingHasBeenMet) {
    const ShopItem* magnet = player()->getShopItem(SHOPITEM_MAGNET);
    const ShopItem* rockets = player()->getShopItem(SHOPITEM_ROCKET_UPGRADES);
    // The totals stop one short of 500, 5 and 10, and the second call adds the missing one to
    // each. Both calls add to the totals instead of setting them.
    player()->increaseAmountOfThingsCollected_DontSave(499, 4, 9);
    EXPECT_TRUE(magnet->isLocked() && rockets->isLocked() && player()->doubleCoinsLocked());
    player()->increaseAmountOfThingsCollected_DontSave(1, 1, 1);
    EXPECT_FALSE(magnet->isLocked() || rockets->isLocked() || player()->doubleCoinsLocked());
}

TEST_F(Catalogue, BoostsArePaidAtTheLaunchOrSwitchedOff) {
    ConsumableItem* startBoost = player()->getConsumableItem(CONSUMABLE_START_BOOST);
    ConsumableItem* kidsMode = player()->getConsumableItem(CONSUMABLE_KIDS_MODE);
    player()->getShopItem(SHOPITEM_START_BOOST)->setLevel(2, true);
    player()->modifyCoinsAndSave(700);
    for (auto* item : {startBoost, kidsMode, player()->getConsumableItem(CONSUMABLE_AIRBAG)})
        item->setEnabledState(true);

    // With the boosts included, getCoinsNew shows what would be left: the enabled ones cost 500 of
    // the 700 coins. The purse itself is charged by decreaseMoneyForEnabledConsumables, after the
    // preview is off again.
    player()->setConsumableItemsIncludedInCoinsHAX(true);
    EXPECT_EQ(player()->getCoinsNew(), 200);
    player()->setConsumableItemsIncludedInCoinsHAX(false);
    player()->decreaseMoneyForEnabledConsumables();
    EXPECT_EQ(player()->getCoins(), 200);

    // The 200 coins left do not pay for the start boost a second time, so it is switched off and
    // nothing is taken. Kids mode stays on at this point.
    player()->decreaseMoneyForEnabledConsumables();
    EXPECT_EQ(player()->getCoins(), 200);
    EXPECT_FALSE(startBoost->isEnabled());
    EXPECT_TRUE(kidsMode->isEnabled());

    startBoost->setEnabledState(true);
    // Unlike the payment above, switching the preview on with too few coins leaves kids mode off
    // as well.
    player()->setConsumableItemsIncludedInCoinsHAX(true);
    EXPECT_EQ(player()->getCoinsNew(), 200);
    EXPECT_FALSE(startBoost->isEnabled() || kidsMode->isEnabled());
}

TEST_F(Catalogue, TheBestScoreOfALevelOpensTheNext) {
    EXPECT_EQ(player()->checkHighscoreAndUnlocks(9999, LEVEL_1), LEVEL_NONE);
    EXPECT_EQ(player()->getLevelItem(LEVEL_2)->getUnlockRatioText(), "9999/10000");
    EXPECT_TRUE(player()->getConsumableItem(CONSUMABLE_GLIDER)->isLocked());
    EXPECT_EQ(player()->checkHighscoreAndUnlocks(10000, LEVEL_1), LEVEL_2);
    EXPECT_FALSE(player()->getConsumableItem(CONSUMABLE_GLIDER)->isLocked());
    EXPECT_EQ(player()->checkHighscoreAndUnlocks(50, LEVEL_1), LEVEL_NONE);

    // The score is cut to the limit of 98798798. It stays out of the current best score and the
    // highest level, which still come from the 10000 on the first level.
    player()->checkHighscoreAndUnlocks(100000000, LEVEL_KIDS);
    restart();
    EXPECT_EQ(player()->getLevelItem(LEVEL_KIDS)->getHighscore(), 98798798);
    EXPECT_EQ(player()->getCurrentHighscore(), 10000);
    EXPECT_EQ(player()->getCurrentMaxLevel()->getLevelId(), LEVEL_2);
}

TEST_F(Catalogue, PetsHaveTheirOwnFramesAndPace) {
    const engine::Animation* ghost = settings()->getPetInIndex(9)->getAnimation();
    const engine::Animation* eagle = settings()->getPetInIndex(10)->getAnimation();
    EXPECT_EQ(ghost->frames.size(), 13u);
    // The ghost's 13 frames take 13/30 of a second, about 0.43; the eagle's 20 frames at 1.6/30
    // take about 1.07.
    EXPECT_FLOAT_EQ(ghost->secondsPerFrame, 1.0f / 30);
    EXPECT_EQ(eagle->frames.size(), 20u);
    EXPECT_FLOAT_EQ(eagle->secondsPerFrame, 1.6f / 30);
}

TEST_F(Catalogue, CharactersSpeakInTheirOwnVoices) {
    const struct {
        int character;
        const char* file;
        float pitch, gain;
    } cases[]{
        {0, "sounds/mies/jee", 1, 1.6f},
        {1, "sounds/mies/jee", 0.65f, 1},
        {2, "sounds/jee_kisu", 1, 1},
        {4, "sounds/nainen/j", 1, 1},
    };
    for (const auto& [character, file, pitch, gain] : cases) {
        sounds.effects.clear();
        settings()->getCharacterInIndex(character)->playWoohoo();
        // The sound is looked for after an update of one second, so one that starts with a short
        // delay is counted too.
        settings()->update(1);
        ASSERT_EQ(sounds.effects.size(), 1u);
        EXPECT_TRUE(sounds.effects[0].file.starts_with(file)) << sounds.effects[0].file;
        EXPECT_EQ(sounds.effects[0].pitch, pitch);
        EXPECT_EQ(sounds.effects[0].gain, gain);
    }
}

}  // namespace
}  // namespace aiora
