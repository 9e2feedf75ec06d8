/*
 * Plays the main menu through presses, taps, the back key and frames, and checks what is then on
 * the screen or in the player's data. The fixture skips the tutorial and launches the menu, so a
 * test begins on the screen with the characters, from where Play leads to the levels. Screens and
 * carousels slide, so a press often has to be followed by enough frames before the next one
 * counts. Tests that restart the game for another window size or language launch the menu anew.
 */
#include <gmock/gmock.h>

#include "app/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "game/round/TutorialHandler.h"
#include "model/Character.h"
#include "model/ConsumableItem.h"
#include "model/LevelItem.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/BuyComplete.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/menu/IntroScreen.h"
#include "screens/menu/MenuButtonId.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/ShopMenu.h"
#include "screens/shop/TaskList.h"
#include "support/GameFixture.h"
#include "support/OnScreen.h"
#include "ui/LoadingScene.h"
#include "ui/Localization.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"
#include "ui/SlideMenu.h"

namespace aiora {
namespace {

using namespace engine;
using testing_support::onScreen;
using testing_support::pictureOnScreen;

// More than a slide takes: the first test finds the back button usable 31 frames after the press.
constexpr int kFramesToSlide = 65;

class MenuSceneQuellaraTest : public testing_support::GameFixture {
protected:
    // The tutorial is skipped before the menu opens, because Play leads into the comic while
    // tutorials are pending.
    MenuSceneQuellaraTest() {
        skipTutorial();
        menu = launchMenu();
    }

    // Puts the first locked character in the centre, so that the next Play offers it for sale. At
    // least one must still be locked, since the search has no other end.
    static Character* scrollToCharacterForSale() {
        int index = 0;
        while (settings()->getCharacterInIndex(index)->isUnlocked()) ++index;
        shown<SlideMenu>()->jumpTo(index);
        return settings()->getCharacterInIndex(index);
    }

    void goToLevels(int playButton = kMenuPlay) {
        press(playButton);
        frames(kFramesToSlide);
    }

    // Belongs to the menu the fixture launched. Tests that restart the game must not use it
    // afterwards.
    MenuSceneQuellara* menu = nullptr;
};

TEST_F(MenuSceneQuellaraTest, ButtonsAndTheBackKeyWaitForTheScreensToSlide) {
    press(kMenuPlay);
    // This key comes during the slide and must be ignored. If it counted, the play button would be
    // back when the slides are over.
    backKey();
    frames(28);
    EXPECT_FALSE(menu->plomButtonPressable(kMenuBack));
    frames(3);
    EXPECT_TRUE(menu->plomButtonPressable(kMenuBack));
    frames(kFramesToSlide);
    ASSERT_EQ(findButton(kMenuPlay), nullptr);

    // The first key leads from the levels to the menu, the second asks whether to leave the game.
    backKey();
    frames(kFramesToSlide);
    backKey();
    press(kMenuExitYes);
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(MenuSceneQuellaraTest, ACharacterIsSoldOnlyForItsFullPrice) {
    const Character* character = scrollToCharacterForSale();
    // Brings any balance to one coin below the price: with a price of 500 and 120 coins the change
    // is 500 - 1 - 120 = 379, which makes 499.
    player()->modifyCoinsAndSave(character->getPrice() - 1 - player()->getCoins());
    press(kMenuPlay);
    press(kMenuBuy);
    EXPECT_FALSE(character->isUnlocked());
    EXPECT_NE(shown<GetMoreCoins>(), nullptr);

    backKey();
    // Now the balance equals the price exactly, so the purchase must go through and leave 0.
    player()->modifyCoinsAndSave(1);
    press(kMenuPlay);
    press(kMenuBuy);
    EXPECT_TRUE(character->isUnlocked());
    EXPECT_EQ(player()->getCoins(), 0);
    EXPECT_EQ(settings()->getCharacter(), character);
}

TEST_F(MenuSceneQuellaraTest, DecliningGoesOnToTheLevelsOnlyFromTheDialogThatPlayOpened) {
    const Character* owned = settings()->getCharacter();
    Character* forSale = scrollToCharacterForSale();
    press(kMenuPlay);
    backKey();
    // This offer is opened directly, after one from Play was closed with the back key. Declining
    // it must stay on this screen: the wish to go on to the levels ended with the earlier dialog.
    menu->tryToBuyItem(forSale);
    goToLevels(kMenuCancelBuy);
    EXPECT_EQ(findButton(kMenuPlayLevel), nullptr);

    press(kMenuPlay);
    goToLevels(kMenuCancelBuy);
    EXPECT_NE(findButton(kMenuPlayLevel), nullptr);
    EXPECT_EQ(settings()->getCharacter(), owned);
}

TEST_F(MenuSceneQuellaraTest, ALockedLevelStartsOnlyInKidsModeWhichHasNoShop) {
    goToLevels();
    // Index 4 is LEVEL_5, which is still locked in a new game.
    shown<SlideMenu>()->jumpTo(4);
    press(kMenuPlayLevel);
    // In normal play the shop comes before the round, so its absence shows that the locked level
    // led nowhere.
    EXPECT_EQ(shown<ShopMenu>(), nullptr);
    press(kMenuBack);
    frames(kFramesToSlide);

    goToLevels(kMenuPlayKidsMode);
    // The coin button must open nothing in kids mode; otherwise the next press would not reach the
    // level's play button.
    press(kMenuCoins);
    press(kMenuPlayLevel);
    EXPECT_NE(shown<LoadingScene>(), nullptr);
    EXPECT_EQ(settings()->getCurrentLevel(), LEVEL_5);
}

TEST_F(MenuSceneQuellaraTest, ACarouselStillMovingUnderTheShopDoesNotStartALockedLevel) {
    goToLevels();
    press(kMenuNextLevel);
    // Pressed while the carousel is on its way from the first level to the locked second. The shop
    // opens for LEVEL_1, and its play button must not take the level that the carousel has reached
    // by then.
    press(kMenuPlayLevel);
    frames(kFramesToSlide);
    ASSERT_NE(shown<ShopMenu>(), nullptr);
    shown<ShopMenu>()->playButtonFromTaskListPressed();
    EXPECT_EQ(settings()->getCurrentLevel(), LEVEL_1);
}

TEST_F(MenuSceneQuellaraTest, TheShopThatFollowsTheComicWithoutLivesDoesNotStartALockedLevel) {
    goToLevels();
    shown<SlideMenu>()->jumpTo(4);
    // Without lives the end of the comic leads to the shop instead of a round, while the carousel
    // below stands on a locked level.
    LivesHandler* lives = player()->getLivesHandler();
    while (lives->getLivesRemaining() > 0) lives->decreaseLife();
    menu->showIntroScreen();
    backKey();
    ASSERT_NE(shown<ShopMenu>(), nullptr);
    shown<ShopMenu>()->playButtonFromTaskListPressed();
    EXPECT_EQ(settings()->getCurrentLevel(), LEVEL_1);
}

TEST_F(MenuSceneQuellaraTest, TheComicOpensOnItsFirstPageAndNotOnBlack) {
    menu->showIntroScreen();
    // One and a half seconds at 60 frames each, by which time the page must have reached full
    // opacity.
    frames(90);
    // The cache hands out one texture per picture, so comparing pointers tells whether a sprite
    // shows this page.
    const Texture* firstPage = TextureCache::get().load("intro/1_512x1024.jpg");
    const auto shows = [firstPage](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && sprite->getTexture() == firstPage && sprite->isVisibleWithAncestors() &&
               sprite->getOpacity() == 255;
    };
    EXPECT_TRUE(std::ranges::any_of(Director::get().getRunningScene()->listFrontToBack(), shows));
}

TEST_F(MenuSceneQuellaraTest, AKidsPlayThatOnlyPutsTheCarouselBackLeavesKidsModeOff) {
    scrollToCharacterForSale();
    // With a locked character in the centre this press only moves the carousel back to an owned
    // one. The shop that follows an ordinary Play then proves that the mode is off, as kids mode
    // has none.
    press(kMenuPlayKidsMode);
    goToLevels();
    press(kMenuPlayLevel);
    EXPECT_NE(shown<ShopMenu>(), nullptr);
}

TEST_F(MenuSceneQuellaraTest, TheLocksAreBackWhenKidsModeEndedWhileTheMenuWasAway) {
    goToLevels(kMenuPlayKidsMode);
    shown<SlideMenu>()->jumpTo(4);
    // The mode ends while another scene covers the menu, so the menu has to bring its locks up to
    // date when it returns.
    Director::get().pushScene(Scene::create());
    frames();
    player()->getConsumableItem(CONSUMABLE_KIDS_MODE)->setEnabledState(false);
    Director::get().popScene();
    frames(2);
    press(kMenuPlayLevel);
    EXPECT_EQ(shown<LoadingScene>(), nullptr);
}

TEST_F(MenuSceneQuellaraTest, TheArrowsMoveTheirCarouselsAtEverySize) {
    // Presses an arrow and returns the slide its carousel then rests on. The carousel is found by
    // place: it is the sibling of the arrows' parent whose box contains the arrow. With none there
    // the result is -1, which no expectation accepts.
    const auto click = [this](int arrow, int times) {
        const Node* arrows = findButton(arrow)->getParent();
        for (int i = 0; i < times; ++i) press(arrow);
        // Several presses in a row need more than the time of one slide.
        frames(3 * kFramesToSlide);
        for (const Node* node : arrows->getParent()->getChildren()) {
            const auto* carousel = dynamic_cast<const SlideMenu*>(node);
            const Vec2 at = arrows->getPosition() + findButton(arrow)->getPosition();
            if (carousel && carousel->getBoundingBox().contains(at)) return carousel->getSelectedSlide();
        }
        return -1;
    };
    for (const Size window : {Size(1280, 720), Size(1024, 768), Size(480, 320), Size(2100, 900)}) {
        SCOPED_TRACE(window.width);
        restart(window);
        skipTutorial();
        launchMenu();
        // The carousels stop at their ends and do not wrap: five presses to the left rest at 0,
        // and six to the right among the levels at 4.
        EXPECT_EQ(click(kMenuPreviousCharacter, 5), 0);
        EXPECT_EQ(click(kMenuNextCharacter, 3), 3);
        EXPECT_EQ(click(kMenuNextPet, 2), 2);
        EXPECT_EQ(click(kMenuPreviousPet, 1), 1);
        goToLevels();
        EXPECT_EQ(click(kMenuNextLevel, 6), 4);
        EXPECT_EQ(click(kMenuPreviousLevel, 1), 3);
    }
}

// What the glyphs of a label cover on the screen, marks over capitals and all.
Rect inkOnScreen(const BitmapLabel& label) {
    const TextLayout& layout = label.getLayout();
    // The union starts from the first glyph, so the label must have one. An empty rectangle as the
    // start would draw the point 0, 0 into the result.
    Rect ink = layout.glyphs.front().place;
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
        // The far edges are taken before the origin moves, because they are computed from origin
        // and size. With ink from 10 to 30 and a glyph from 5 to 20, right is 30, the origin
        // becomes 5 and the width 25.
        const float top = std::max(ink.maxY(), glyph.place.maxY()), right = std::max(ink.maxX(), glyph.place.maxX());
        ink.origin = {std::min(ink.minX(), glyph.place.minX()), std::min(ink.minY(), glyph.place.minY())};
        ink.size = {right - ink.minX(), top - ink.minY()};
    }
    return label.getTransformToWorld().apply(ink);
}

// Gives null if no such label can be seen; one that is faded out entirely does not count. Of
// several equal labels the rearmost wins, as the search runs from front to back and keeps the last
// match.
const BitmapLabel* labelInSight(std::string_view text) {
    const BitmapLabel* found = nullptr;
    for (Node* node : Director::get().getRunningScene()->listFrontToBack()) {
        const auto* label = dynamic_cast<const BitmapLabel*>(node);
        if (label && label->getString() == text && label->isVisibleWithAncestors() && label->getOpacity() > 0) {
            found = label;
        }
    }
    return found;
}

// Rectangles that only touch do not overlap: for 0 to 10 and 10 to 20 the test 10 < 10 fails.
bool overlap(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The name of the card in the centre stands whole, clear of the screen's title ribbon and of its trophy.
TEST_F(MenuSceneQuellaraTest, ALevelsNameKeepsClearOfTheRibbonAndTheTrophy) {
    for (const LanguageType language : {LANGUAGE_ENGLISH, LANGUAGE_GERMAN, LANGUAGE_FRENCH, LANGUAGE_FINNISH,
                                        LANGUAGE_SPANISH, LANGUAGE_ITALIAN, LANGUAGE_PORTUGUESE}) {
        for (const Size window : {Size(1280, 720), Size(1024, 768), Size(480, 320), Size(2560, 1080)}) {
            SCOPED_TRACE(testing::Message() << language << " at " << window.width);
            // Set before the restart, so that the new menu lays out its texts in this language.
            Localization::setLanguage(language);
            restart(window);
            skipTutorial();
            launchMenu();
            goToLevels();
            const BitmapLabel* title = labelInSight(Localization::getStr("chooselevel"));
            ASSERT_TRUE(title);
            const Node* ribbon = nullptr;
            // The ribbon is known only by its place: a sibling of the title, one layer below it,
            // whose box contains the title's position.
            for (const Node* node : title->getParent()->getChildren()) {
                if (node->getZOrder() == title->getZOrder() - 1 &&
                    node->getBoundingBox().contains(title->getPosition()))
                    ribbon = node;
            }
            ASSERT_TRUE(ribbon);

            const auto& levels = player()->getPlayableLevels();
            for (std::size_t card = 0; card < levels.size(); ++card) {
                shown<SlideMenu>()->jumpTo(static_cast<int>(card));
                frames(2);
                const BitmapLabel* name = labelInSight(levels[card]->getName());
                ASSERT_TRUE(name) << card;
                EXPECT_FALSE(overlap(inkOnScreen(*name), onScreen(*ribbon))) << card;
                // The trophies' ids follow the order of the cards, so card 2 has
                // kMenuFirstLeaderboard + 2.
                EXPECT_FALSE(overlap(inkOnScreen(*name),
                                     pictureOnScreen(*findButton(kMenuFirstLeaderboard + static_cast<int>(card)))))
                    << card;
            }
        }
    }
}

// The options panel covers the window, frame, rosettes and all: the coin counter steps inside the frame there, clear of
// the title in the longest one, and back to the window's corner under the info screen, which has no frame, and when
// the panel closes. It can be pressed all along.
TEST_F(MenuSceneQuellaraTest, OverTheOptionsTheCoinCounterStandsInsideTheFrame) {
    constexpr int kInfoButton = 1;
    // The frame's gold line runs this far in from the window's edges.
    constexpr Vec2 kGoldLine{0.048f, 0.082f};
    for (const LanguageType language : {LANGUAGE_ENGLISH, LANGUAGE_FINNISH}) {
        for (const Size window : {Size(1280, 720), Size(1024, 768), Size(480, 320), Size(320, 240)}) {
            SCOPED_TRACE(testing::Message() << language << " at " << window.width);
            Localization::setLanguage(language);
            restart(window);
            skipTutorial();
            // Brings any balance to 123456, six digits that make the counter wide.
            settings()->modifyCoinsAndSave(123456 - player()->getCoins());
            launchMenu();
            // Measured anew at each call, since the counter moves between the checks.
            const auto coins = [] { return pictureOnScreen(*findButton(kMenuCoins)); };
            const auto inTheCorner = [&] {
                // The top right corner, with a tolerance of less than one unit for rounding.
                return std::abs(coins().maxX() - window.width) < 1 && std::abs(coins().maxY() - window.height) < 1;
            };
            ASSERT_TRUE(inTheCorner());

            press(kMenuOptions);
            // The same share is cut off on both sides. For 1280 by 720 the field starts at 61.44,
            // 59.04 and measures 1157.12 by 601.92.
            const Rect field(kGoldLine.x * window.width, kGoldLine.y * window.height,
                             (1 - 2 * kGoldLine.x) * window.width, (1 - 2 * kGoldLine.y) * window.height);
            EXPECT_TRUE(field.contains(coins().origin) && field.contains({coins().maxX(), coins().maxY()}));
            EXPECT_FALSE(overlap(coins(), inkOnScreen(*labelInSight(Localization::getStr("options")))));
            press(kInfoButton);
            EXPECT_TRUE(inTheCorner());
            // Back from the info screen to the options, where the counter has to step inside the
            // frame again.
            backKey();
            EXPECT_FALSE(inTheCorner());

            press(kMenuCoins);
            EXPECT_NE(shown<GetMoreCoins>(), nullptr);
            EXPECT_TRUE(inTheCorner());
        }
    }
}

TEST_F(MenuSceneQuellaraTest, RewardNoticesComeOneAtATimeAndThenTheInterruptedPanelReturns) {
    goToLevels();
    press(kMenuTaskList);
    // Five rewards arrive but three notices are due. A repeated item is shown once, at the place
    // of its last arrival: the second wall's notice therefore comes after the video's.
    for (BillingEnum item : {BILLING_REWARD_WALL_1, BILLING_REWARD_WALL_1, BILLING_REWARD_WALL_2,
                             BILLING_VIDEO_COINS_MENU, BILLING_REWARD_WALL_2}) {
        menu->purchaseStatusChanged(true, item);
    }
    for (BillingEnum expected : {BILLING_REWARD_WALL_1, BILLING_VIDEO_COINS_MENU, BILLING_REWARD_WALL_2}) {
        // This tap is too early to close the notice. The one after 61 frames closes it and lets
        // the next appear.
        tap({640, 360});
        ASSERT_NE(shown<BuyComplete>(), nullptr);
        EXPECT_EQ(shown<BuyComplete>()->getBillingEnum(), expected);
        EXPECT_EQ(shown<TaskList>(), nullptr);
        frames(61);
        tap({640, 360});
    }
    EXPECT_EQ(shown<BuyComplete>(), nullptr);
    EXPECT_NE(shown<TaskList>(), nullptr);
}

TEST_F(MenuSceneQuellaraTest, TheBackKeyClosesTheRewardWallChooserBeforeTheOffers) {
    press(kMenuCoins);
    tap({640, 300});
    ASSERT_NE(shown<PlomDialog>(), nullptr);
    // The back key takes away one layer at a time: first the chooser, then the offers below it.
    backKey();
    EXPECT_EQ(shown<PlomDialog>(), nullptr);
    EXPECT_NE(shown<GetMoreCoins>(), nullptr);
    backKey();
    EXPECT_NE(findButton(kMenuPlay), nullptr);
}

TEST_F(MenuSceneQuellaraTest, TheComicRunsItsLengthUndisturbedAndLeadsToARoundWithAnOwnedCharacter) {
    // With the tutorials pending again Play opens the comic, even with a character for sale in the
    // centre.
    TutorialHandler::resetTutorialsTemporarily();
    scrollToCharacterForSale();
    press(kMenuPlay);
    // A reward that arrives during the comic must not raise its notice over it.
    menu->purchaseStatusChanged(true, BILLING_REWARD_WALL_1);
    EXPECT_EQ(shown<BuyComplete>(), nullptr);

    int frameCount = 0;
    // The limit ends the loop if the comic never closes; 2000 / 60 is about 33.3 seconds and fails
    // the next check, which accepts 1773 to 1791 frames.
    for (; shown<IntroScreen>() && frameCount < 2000; ++frameCount) frames();
    EXPECT_NEAR(frameCount / 60.0, 29.7, 0.15);
    EXPECT_NE(shown<LoadingScene>(), nullptr);
    Director::get().enterBackground();
    // The carousel stood on a locked character, but the round must have one that the player owns.
    EXPECT_TRUE(settings()->getCharacter()->isUnlocked());
}

}  // namespace
}  // namespace aiora
