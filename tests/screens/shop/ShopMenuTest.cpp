/*
 * Opens the shop from the menu with a chosen number of coins and checks its tutorial, boosts,
 * upgrades and lives, along with the dialogs stacked over it. Two further tests measure texts on
 * the smallest screen, where they must stay readable and clear of their neighbours. Most steps go
 * through button identifiers, while plomButtonPressable tells whether the shop itself would accept
 * a press under a dialog. Tests that restart the game must skip the tutorial and launch the menu
 * again before they open the shop.
 */
#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "model/ConsumableItem.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/ShopMenu.h"
#include "screens/shop/TaskList.h"
#include "support/GameFixture.h"
#include "support/OnScreen.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomDialog.h"

namespace aiora {
namespace {

enum ButtonId {
    kReloadLives = 4,
    kPlay = 4444,
    kAirbagToggle = 5544,
    kStartBoostToggle = 5545,
    kLives = 5555,
    kMessages = 6666,
    kRopeTile = 8000,
    kBuyRope = 8004,
    kTutorialOk = 8011,
};

class ShopMenuTest : public testing_support::GameFixture {
protected:
    ShopMenuTest() {
        skipTutorial();
        menu = launchMenu();
    }

    // Sets the balance to exactly the given coins by passing the difference. Unless the tutorial
    // is wanted, it is counted as shown before the shop opens; doing so afterwards would be too
    // late to keep it away. The frames at the end let the shop settle before it is looked up.
    ShopMenu* openShop(int coins, bool withTutorial = false) {
        settings()->modifyCoinsAndSave(coins - player()->getCoins());
        if (!withTutorial) player()->incrementAmountOfShopTutorialShown(false);
        menu->showShopMenu();
        frames();
        return shown<ShopMenu>();
    }

    static bool isOn(ConsumableItemType boost) { return player()->getConsumableItem(boost)->isEnabled(); }

    MenuSceneQuellara* menu = nullptr;
};

TEST_F(ShopMenuTest, TheTutorialPaysOnceAndLetsOnlyItsOwnStepsThrough) {
    // The tutorial adds 200 coins to the 200 given here. The total is checked again after the shop
    // is reopened, to show that the gift is not paid twice.
    ShopMenu* shop = openShop(200, true);
    EXPECT_EQ(player()->getCoins(), 400);
    press(kTutorialOk);

    // The tutorial is waiting for the start boost, so neither the airbag's switch nor the play
    // button may do anything yet.
    press(kAirbagToggle);
    press(kPlay);
    EXPECT_FALSE(isOn(CONSUMABLE_AIRBAG));
    EXPECT_EQ(shown<TaskList>(), nullptr);

    press(kStartBoostToggle);
    EXPECT_TRUE(isOn(CONSUMABLE_START_BOOST));
    press(kPlay);
    EXPECT_NE(shown<TaskList>(), nullptr);

    shop->close();
    menu->showShopMenu();
    EXPECT_EQ(findButton(kTutorialOk), nullptr);
    EXPECT_EQ(player()->getCoins(), 400);
}

TEST_F(ShopMenuTest, ABoostNeedsTheCoinsThatTheOthersLeave) {
    // The airbag takes 200 of the 399 coins. The 199 that remain are too few for the start boost,
    // so its switch stays off and the coin offers open, while the airbag stays on.
    openShop(399);
    press(kAirbagToggle);
    EXPECT_EQ(settings()->getCoinsNew(), 199);

    press(kStartBoostToggle);
    EXPECT_NE(shown<GetMoreCoins>(), nullptr);
    EXPECT_TRUE(isOn(CONSUMABLE_AIRBAG));
    EXPECT_FALSE(isOn(CONSUMABLE_START_BOOST));
}

TEST_F(ShopMenuTest, AnUpgradeDialogWaitsUnderTheCoinOffers) {
    const ShopItem* rope = player()->getShopItem(SHOPITEM_ROPE);
    const int level = rope->getItemLevel();
    // One coin short of the price, so that the purchase fails by the smallest amount and the
    // single coin added later makes it succeed.
    ShopMenu* shop = openShop(rope->getItemPrice() - 1);
    press(kRopeTile);
    press(kBuyRope);
    EXPECT_NE(shown<GetMoreCoins>(), nullptr);
    // The upgrade dialog is hidden, not closed: its button cannot be found under the offers, but
    // the back key brings it back.
    EXPECT_EQ(findButton(kBuyRope), nullptr);

    settings()->modifyCoinsAndSave(1);
    backKey();
    // The upgrade dialog is open again, so the shop's own play button must stay blocked until the
    // purchase closes it.
    EXPECT_FALSE(shop->plomButtonPressable(kPlay));
    press(kBuyRope);
    EXPECT_EQ(rope->getItemLevel(), level + 1);
    EXPECT_EQ(player()->getCoins(), 0);
    EXPECT_TRUE(shop->plomButtonPressable(kPlay));
}

// A dialog's title ribbon would cover them.
TEST_F(ShopMenuTest, TheCountersTopLeftStepAsideWhileADialogIsOpen) {
    openShop(5000);
    press(kRopeTile);
    frames();
    EXPECT_EQ(findButton(kLives), nullptr);
    EXPECT_EQ(findButton(kMessages), nullptr);
    backKey();
    frames();
    EXPECT_NE(findButton(kLives), nullptr);
    EXPECT_NE(findButton(kMessages), nullptr);
}

// On the smallest screen a boost's name is as readable as a dialog's text, and stays clear of the price under it.
TEST_F(ShopMenuTest, ABoostsNameReadsOnTheSmallestScreenAboveItsPrice) {
    // The constructor has already launched a menu at the usual size. After the restart the pointer
    // must be taken anew, because openShop works through it.
    restart({480, 320});
    skipTutorial();
    menu = launchMenu();
    openShop(0);
    // Finds a label by its exact text, skipping those hidden by themselves or an ancestor, and
    // gives its box on the screen. A miss is recorded as a failure and yields an empty box.
    const auto shownBox = [](const std::string& text) {
        for (const engine::Node* node : engine::Director::get().getRunningScene()->listFrontToBack()) {
            const auto* label = dynamic_cast<const engine::Label*>(node);
            if (label && label->getString() == text && label->isVisibleWithAncestors()) {
                return testing_support::onScreen(*label);
            }
        }
        ADD_FAILURE() << "no label " << text;
        return engine::Rect();
    };
    const engine::Rect name = shownBox("Airbag");
    const engine::Rect price = shownBox(PU::coinString(200));
    // A line of the small font is about twice the height of its capitals.
    EXPECT_GT(name.size.height, 15);
    // The price's digits rise about a third of the name's line above their middle.
    EXPECT_GT(name.minY() - price.centre().y, 0.35f * name.size.height);
}

// Grey on grey-blue reads at the size of "Locked / Reach level 2" or not at all: a longer reason breaks into lines
// rather than shrink, and they stay below the switch's chained heading and above its padlock.
TEST_F(ShopMenuTest, ALockedBoostsReasonReadsAsLargeInEveryLanguage) {
    // In the switch picture's 256 units, from the bottom: the padlock's top and the heading's foot.
    constexpr float kPadlockTop = 72;
    constexpr float kHeadingFoot = 196;
    // English has to stay first in the list: its line height becomes the measure for the other
    // languages, and until it is set the comparison is with 0.
    float englishLine = 0;
    for (const LanguageType language : {LANGUAGE_ENGLISH, LANGUAGE_FINNISH, LANGUAGE_GERMAN, LANGUAGE_FRENCH,
                                        LANGUAGE_ITALIAN, LANGUAGE_SPANISH, LANGUAGE_PORTUGUESE}) {
        SCOPED_TRACE(language);
        // Chosen before the restart, so that the menu and shop are built in this language.
        Localization::setLanguage(language);
        restart({480, 320});
        skipTutorial();
        menu = launchMenu();
        openShop(0);
        const std::string reason = Localization::getStr("lockeditem") + "\n" + Localization::getStr("lockedglider");
        const engine::BitmapLabel* text = nullptr;
        for (engine::Node* node : engine::Director::get().getRunningScene()->listFrontToBack()) {
            const auto* label = dynamic_cast<const engine::BitmapLabel*>(node);
            if (label && label->getString() == reason && label->isVisibleWithAncestors()) text = label;
        }
        ASSERT_TRUE(text);

        // The height of the whole text is divided by its number of lines, so a reason broken into
        // three lines is compared fairly with one of two.
        const float line = PU::getH(text) / static_cast<float>(text->getLayout().lines);
        if (language == LANGUAGE_ENGLISH) englishLine = line;
        EXPECT_GT(line, 0.9f * englishLine);
        const engine::Rect box = text->getBoundingBox();
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), text->getParent()->getContentSize().width);
        EXPECT_GE(box.minY(), kPadlockTop);
        EXPECT_LE(box.maxY(), kHeadingFoot);
    }
}

// With no lives left, the play button must open the reload instead of the task list.
TEST_F(ShopMenuTest, WithoutLivesPlayOffersTheReload) {
    LivesHandler* lives = player()->getLivesHandler();
    while (lives->getLivesRemaining() > 0) lives->decreaseLife();
    openShop(0);
    press(kPlay);
    EXPECT_EQ(shown<TaskList>(), nullptr);

    press(kReloadLives);
    EXPECT_TRUE(lives->hasMaxLives());
    EXPECT_EQ(shown<PlomDialog>(), nullptr);
}

TEST_F(ShopMenuTest, BuildingTheLivesDialogAgainLeavesNoOldOneBehind) {
    ShopMenu* shop = openShop(0);
    press(kLives);
    press(kReloadLives);
    ASSERT_NE(shop->getDialog()->getChildDialog(), nullptr);

    // This makes the lives dialog build itself again on a later frame. The child dialog must go
    // with the old one, so that a single back key clears everything and the shop answers again.
    player()->completeHasRequestedFriends();
    frames();
    ASSERT_EQ(shop->getDialog()->getChildDialog(), nullptr);
    backKey();
    EXPECT_EQ(shown<PlomDialog>(), nullptr);
    EXPECT_TRUE(shop->plomButtonPressable(kPlay));
}

}  // namespace
}  // namespace aiora
