/*
 * Opens and closes the panels that lie over the main menu, keeping one pointer per panel that is
 * non-null while the menu counts it as open. The show functions fill these pointers; enable()
 * clears them together when the menu takes over again, then opens what was waiting: a queued
 * purchase notice first, then the shop, then the task list. The reopen flags and the notice queue
 * carry that work from one closing to the next enable(). The coin counter depends on the same
 * pointers and is updated after they change.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "screens/menu/BuyComplete.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/menu/IntroScreen.h"
#include "screens/menu/MenuBackground.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/menu/OptionsMenu.h"
#include "screens/shop/ShopMenu.h"
#include "screens/shop/TaskList.h"
#include "screens/social/ScoreList.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"

namespace aiora {

using namespace engine;

namespace {

constexpr Vec2 kFullScreen{1, 1};
constexpr Vec2 kDialogSize{0.8f, 0.8f};

}  // namespace

// The pointer stays set until forgetPanels() runs, so a second press while the list is open does
// nothing.
void MenuSceneQuellara::showTaskList() {
    if (taskList_) return;
    taskList_ = TaskList::create(settings_->getAchievementManager(), this, kFullScreen, false, nullptr);
    taskList_->show();
}

void MenuSceneQuellara::showOptionsMenu() {
    if (optionsMenu_) return;
    optionsMenu_ = OptionsMenu::create(this, settings_, kFullScreen);
    optionsMenu_->show();
}

void MenuSceneQuellara::showScoreList() {
    if (scoreList_) return;
    scoreList_ = ScoreList::create(this, settings_, kFullScreen);
    scoreList_->show();
}

void MenuSceneQuellara::showIntroScreen() {
    if (introScreen_) return;
    optionsMenu_ = nullptr;
    background_->setSeaFloorVisible(false);
    introScreen_ = IntroScreen::create(this);
    introScreen_->show();
}

PlomDialog* MenuSceneQuellara::showDialog(const std::string& title, const std::string& body) {
    openDialog_ = PlomDialog::create(this, this, kDialogSize);
    openDialog_->setTitle(title);
    openDialog_->setBody(body);
    openDialog_->show();
    return openDialog_;
}

void MenuSceneQuellara::closeDialog() {
    if (openDialog_) openDialog_->closeThisOrChildDialog();
}

void MenuSceneQuellara::disable() {
    menuDisabled_ = true;
    updateMenuItems();
    hideAd();
    updateCoinCounter();
}

void MenuSceneQuellara::enable() {
    // Comes first, since the show functions used below return at once while their pointer is set.
    forgetPanels();
    if (!closingShopToPlay_) {
        showAd();
        if (!reopenShop_ && !reopenTaskList_) Settings::aSendView("mainmenu");
    }
    menuDisabled_ = false;
    updateMenuItems();

    // One panel at a time: what is to reopen waits until the last notice has been read.
    if (!pendingRewardNotices_.empty()) {
        // Newest first: with A and B queued, B shows now and A at the next enable(), while the
        // reopen flags keep waiting. Failures are not queued, hence the fixed true.
        const BillingEnum item = pendingRewardNotices_.back();
        pendingRewardNotices_.pop_back();
        showRewardNotice(item, true);
    } else if (std::exchange(reopenShop_, false)) {
        showShopMenu();
    } else if (std::exchange(reopenTaskList_, false)) {
        showTaskList();
    }
    updateCoinCounter();
}

// Clears pointers without closing anything. buyFromPlay_ goes too, while itemBeingBought_ is left
// as it is.
void MenuSceneQuellara::forgetPanels() {
    rewardNotice_ = nullptr;
    openDialog_ = nullptr;
    buyFromPlay_ = false;
    taskList_ = nullptr;
    coinOffers_ = nullptr;
    introScreen_ = nullptr;
    shopMenu_ = nullptr;
    scoreList_ = nullptr;
    optionsMenu_ = nullptr;
}

// The shop has a counter of its own. The counter's top-right corner goes to the window's, or to that of the room the
// options panel leaves it, shrunk if it must be to keep clear of the panel's title.
void MenuSceneQuellara::updateCoinCounter() {
    coinButton_->setVisible(!shopMenu_ && !introScreen_);
    const Size size = coinButton_->getContentSize();
    const std::optional<Rect> room = optionsMenu_ ? optionsMenu_->getRoomForCoins() : std::nullopt;
    // Shrinks but does not enlarge. A 400 by 80 counter in a room of 200 by 50 gets min(1, 0.5,
    // 0.625) = 0.5, and its centre then lies 100 left of and 20 below the room's corner.
    const float scale = room ? std::min({1.f, room->size.width / size.width, room->size.height / size.height}) : 1;
    const Vec2 corner = room ? Vec2(room->maxX(), room->maxY()) : Vec2(winSize().width, winSize().height);
    coinButton_->setScale(scale);
    coinButton_->setPosition(corner - Vec2(size.width, size.height) * (scale / 2));
}

void MenuSceneQuellara::closeTaskListForNow() {
    taskList_->close();
    // Set after close(): an enable() run by the closing would use the flag up and show the list
    // again at once.
    reopenTaskList_ = true;
}

void MenuSceneQuellara::dialogGetMoreCoins() {
    if (taskList_) getMoreCoins(true);
}

void MenuSceneQuellara::getMoreCoins(bool withExplanation) {
    if (kidsModeShown_ || coinOffers_) return;
    closeDialog();
    if (introScreen_) introScreen_->close();
    if (optionsMenu_) optionsMenu_->close();
    if (rewardNotice_) rewardNotice_->close();
    if (scoreList_) scoreList_->close();
    if (taskList_) closeTaskListForNow();

    // An open shop takes the request itself: coinOffers_ stays null and no explanation is asked
    // for.
    if (shopMenu_) return shopMenu_->getMoreCoins(false);
    coinOffers_ = GetMoreCoins::create(this, settings_, withExplanation, kFullScreen);
    coinOffers_->show();
}

void MenuSceneQuellara::purchaseStatusChanged(bool ok, BillingEnum item) {
    // Closing the comic would start a round, so a notice waits for its end.
    if (rewardNotice_ || introScreen_) {
        // With A on display, a second success for A is dropped, one for B is queued once, and a
        // failure is dropped.
        const bool isShown = rewardNotice_ && rewardNotice_->getBillingEnum() == item;
        const bool isQueued = std::ranges::count(pendingRewardNotices_, item) > 0;
        if (ok && !isShown && !isQueued) pendingRewardNotices_.push_back(item);
        return;
    }
    // Earlier wishes are dropped; the closing below sets the flags anew from what is open now.
    reopenShop_ = reopenTaskList_ = false;
    updateCoinRelatedThings();
    closePanelsForRewardNotice();
    // Cards take their lock and score bar at creation, so a new unlock shows after a rebuild.
    updateLevelMenu();
    showRewardNotice(item, ok);
}

// None may stay: when the notice closes, the menu takes all its panels for closed.
void MenuSceneQuellara::closePanelsForRewardNotice() {
    closeDialog();
    if (coinOffers_) coinOffers_->close();
    if (optionsMenu_) optionsMenu_->close();
    if (scoreList_) scoreList_->close();
    if (taskList_) closeTaskListForNow();
    if (shopMenu_) {
        shopMenu_->close();
        reopenShop_ = true;
    }
}

void MenuSceneQuellara::showRewardNotice(BillingEnum item, bool ok) {
    rewardNotice_ = BuyComplete::create(this, item, ok);
    rewardNotice_->show();
}

// A panel that has something open over it closes that instead. False when no panel is open.
bool MenuSceneQuellara::closeFrontPanel() {
    if (openDialog_) {
        closeDialog();
    } else if (coinOffers_) {
        // True is returned even when the panel handles the press itself, as the press is used up
        // either way.
        if (!coinOffers_->handlesBackButtonItself()) coinOffers_->close();
    } else if (introScreen_) {
        introScreen_->close();
    } else if (optionsMenu_) {
        if (!optionsMenu_->handleBackButton()) optionsMenu_->close();
    } else if (rewardNotice_) {
        rewardNotice_->close();
    } else if (taskList_) {
        if (!taskList_->handlesBackButtonItself()) taskList_->close();
    } else if (shopMenu_) {
        if (!shopMenu_->handlesBackPressedItself()) shopMenu_->close();
    } else if (scoreList_) {
        scoreList_->close();
    } else {
        return false;
    }
    return true;
}

}  // namespace aiora
