/*
 * Builds and runs the shop screen that stands over its owner, and routes button presses to panels,
 * dialogs or the owner's listener. create() builds it and adds it to the owner; show() has to
 * follow, because it disables the owner and starts the per-frame update. The task list, score
 * list, coin offers and current dialog each have a pointer here that is set while they are open. A
 * panel hands control back by calling enable(), which empties these pointers and brings the screen
 * back unless a dialog is still open underneath.
 */
#include "screens/shop/ShopMenu.h"

#include "app/Settings.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "platform/BaseClassAndroid.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Buttons.h"
#include "screens/common/Prompts.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/ConsumableMenu.h"
#include "screens/shop/LifeTimer.h"
#include "screens/shop/TaskList.h"
#include "screens/social/Messages.h"
#include "screens/social/ScoreList.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

enum ButtonId {
    // Every button of the shop reports to the same plomButtonPressed(), so these ids have to
    // differ from each other. The play and back ids given to create() belong to the owner's
    // listener and are not matched here.
    kBackButton = 555,
    kScoreListButton = 1112,
    kPlayButton = 4444,
    kLivesButton = 5555,
    kMessagesButton = 6666,
    kCoinsButton = 7777,
    kGamesServiceButton = 8888,
};

constexpr int kBackButtonZ = 4;
constexpr int kPlayButtonZ = 20;
// Higher than the 995 at which the task list joins the shop, so the coin label stays on top of
// that panel.
constexpr int kCoinLabelZ = 999;

}  // namespace

ShopMenu* ShopMenu::create(IDialogParent* owner, SettingsPlayer* player, Vec2 ratio, IPlomButtonListener* listener,
                           int playId, int backId, GameOverQuellara* gameOver) {
    auto* shop = make<ShopMenu>(owner, player, listener, playId, backId);
    // The pointer is only turned into a flag and not kept, so the shop does not depend on how long
    // that object lives.
    shop->build(ratio, gameOver != nullptr);
    return shop;
}

// The player must not be null, since the settings and coins are read from it at once. shownCoins_
// starts at the present amount, so that update() does not rebuild the label show() has just made.
ShopMenu::ShopMenu(IDialogParent* owner, SettingsPlayer* player, IPlomButtonListener* listener, int playId, int backId)
    : owner_(owner),
      player_(player),
      settings_(player->getSettings()),
      listener_(listener),
      playId_(playId),
      backId_(backId),
      shownCoins_(player->getCoinsNew()) {}

// Defined here, where LifeTimer and ConsumableMenu are complete types; the unique_ptr members
// could not delete them from the header's forward declarations.
ShopMenu::~ShopMenu() = default;

void ShopMenu::build(Vec2 ratio, bool fromGameOver) {
    if (fromGameOver) settings_->getAdInterface()->gameOver_startingToShowShop();

    setContentSize(owner_->getContentSize());
    innerLayer_ = addChild(Layer::create());
    placePanel(innerLayer_, this, ratio);
    if (fromGameOver) {
        addBackdrop(innerLayer_, "gameoverbg.png", 140);
    } else {
        addBackdrop(innerLayer_, "selpanelbg.png", 50);
    }
    // Comes after placePanel(), because the buttons are laid out from the inner layer's size.
    addButtons(fromGameOver);
    lifeTimer_ =
        LifeTimer::addLivesToParent(this, player_->getLivesHandler(), this, kLivesButton, kMessagesButton, this);
    owner_->addChild(this);

    // Last, because it may open a dialog at once.
    consumableMenu_ = std::make_unique<ConsumableMenu>(this, innerLayer_, player_);
}

void ShopMenu::addButtons(bool fromGameOver) {
    const auto [w, h] = innerLayer_->getContentSize();
    const Vec2 playPosition = settings_->getMenuScene()->getPlayButtonPos();
    const float playFit = settings_->isIpadOrSimilarResolution() ? 0.18f : 0.25f;
    playButton_ = addPlayButton(innerLayer_, playPosition, playFit, this, kPlayButton, kPlayButtonZ);

    const char* backImage = fromGameOver ? "buttons/button_menu.png" : "buttons/button_exit.png";
    const PlomButton* back = addBackButton(innerLayer_, backImage, this, kBackButton, kBackButtonZ);

    const float x = back->getPositionX();
    // Both corner buttons are raised clear of the play and back buttons. With the play position at
    // 100, a back button 80 high and a layer 1000 high, y is 200 + 60 + 20 = 280. The second
    // button mirrors the first: at a width of 600 and x = 60 it stands at 540.
    const float y = 2 * playPosition.y + 0.75f * PU::getH(back) + 0.02f * h;
    const Vec2 fit{0.17f, 0.17f};
    addImageButton(innerLayer_, "buttons/button_scorelist_global.png", {x, y}, fit, this, kScoreListButton);
    addImageButton(innerLayer_, "buttons/google_achiements.png", {w - x, y}, fit, this, kGamesServiceButton);
}

void ShopMenu::show() {
    owner_->disable();
    updateCoins();
    scheduleUpdate();
    Settings::aSendView("shop");
}

void ShopMenu::close() {
    owner_->enable();
    removeFromParent();
}

void ShopMenu::update(float dt) {
    // Polling catches a change of coins wherever it was made. With 500 shown and 400 held, the
    // label is rebuilt once and shownCoins_ becomes 400, so the next frames leave it alone.
    if (settings_->getCoinsNew() != shownCoins_) {
        updateCoinRelatedStuff();
        shownCoins_ = settings_->getCoinsNew();
    }

    // A dialog's title ribbon rises above the dialog, up to the counters top left, which step aside meanwhile.
    const bool dialogOpen = dialog_ && !dialog_->isClosing();
    if (coinOffers_ || taskList_ || scoreList_ || dialogOpen) {
        lifeTimer_->hide();
    } else {
        lifeTimer_->show();
    }
    if (!taskList_ || !taskList_->isVisible()) lifeTimer_->updateLifeTimers(dt);
}

// The label stands outside the inner layer, so that the coins can be read while a dialog asks for them.
void ShopMenu::updateCoins() {
    removeChild(coinLabel_);
    coinLabel_ = addChild(settings_->getGMCCoinLabel(this, kCoinsButton), kCoinLabelZ);
    settings_->getMenuScene()->updateCoinRelatedThings();
}

// The coin label and the lives counters are not in the inner layer and may stay visible, so hiding
// the layer is not enough: enabled_ is what stops their presses, through plomButtonPressable().
void ShopMenu::disable() {
    enabled_ = false;
    innerLayer_->setVisible(false);
}

// Does not ask which panel has closed, but clears all three pointers. TaskList::close() calls this
// before it removes itself, so no pointer to a removed list is left behind.
void ShopMenu::enable() {
    enabled_ = true;
    taskList_ = nullptr;
    scoreList_ = nullptr;
    coinOffers_ = nullptr;
    innerLayer_->setVisible(true);

    // A dialog that is still open was hidden under the coin offers.
    if (dialog_ && !dialog_->isClosing()) {
        dialog_->setVisible(true);
        // Takes back the two changes made above, as the dialog still covers the screen. The early
        // return keeps dialog_ set, so that closeDialog() and the back key can still reach it.
        disable();
        return;
    }
    dialog_ = nullptr;
    Settings::aSendView("shop");
}

bool ShopMenu::plomButtonPressable(int) {
    return enabled_;
}

void ShopMenu::plomButtonPressed(int id) {
    switch (id) {
        case kBackButton:
            // Any other back id needs a listener that is not null.
            if (backId_ == kBackCloses) {
                close();
            } else {
                listener_->plomButtonPressed(backId_);
            }
            break;
        case kScoreListButton: showScoreList(); break;
        case kPlayButton: reallyPlayPressed(); break;
        case kLivesButton: showGetMoreLives(); break;
        case kMessagesButton: showMessages(); break;
        case kCoinsButton: getMoreCoins(false); break;
        case kGamesServiceButton: gamesServicePressed(); break;
    }
}

bool ShopMenu::handlesBackPressedItself() {
    if (taskList_) {
        taskList_->close();
    } else if (scoreList_) {
        scoreList_->close();
    } else if (coinOffers_) {
        // The offers come before the dialog, since getMoreCoins() may have hidden a dialog beneath
        // them. They first get the chance to use the key for something of their own.
        if (!coinOffers_->handlesBackButtonItself()) coinOffers_->close();
    } else if (dialog_) {
        dialog_->closeThisOrChildDialog();
    } else {
        return false;
    }
    return true;
}

// Without lives the press leads to the offer of more. With tasks left in the game it goes through
// the task list, whose own play button ends in playButtonFromTaskListPressed(); otherwise the
// listener is told directly.
void ShopMenu::reallyPlayPressed() {
    if (lifeTimer_->getLivesHandler()->getLivesRemaining() <= 0) {
        showGetMoreLives();
    } else if (settings_->getAchievementManager()->allTasksInWholeGameCompleted()) {
        playButtonFromTaskListPressed();
    } else {
        showTaskMenu(true);
    }
}

void ShopMenu::playButtonFromTaskListPressed() {
    if (taskList_) taskList_->close();
    if (listener_) listener_->plomButtonPressed(playId_);
}

void ShopMenu::showTaskMenu(bool withPlayButton) {
    if (taskList_) return;
    taskList_ = TaskList::create(settings_->getAchievementManager(), this, {1, 1}, withPlayButton, this);
    taskList_->show();
}

void ShopMenu::showScoreList() {
    if (scoreList_) return;
    scoreList_ = ScoreList::create(this, settings_, {1, 1});
    scoreList_->show();
}

void ShopMenu::showMessages() {
    if (dialog_) return;
    if (settings_->getFacebookInterface()->isConnectedToInternet()) {
        showDialog(Messages::create(this, settings_));
    } else {
        dialog_ = showConnectionErrorDialog(this, this);
    }
}

// Without the platform a sign-in does nothing at all, so the button says so instead, as the menu's do.
void ShopMenu::gamesServicePressed() {
    if (BaseClassAndroid::platformPresent()) return showAchievementsOrSignIn();
    if (!dialog_) dialog_ = showConnectionErrorDialog(this, this);
}

void ShopMenu::showGetMoreLives() {
    lifeTimer_->createGetMoreLivesDialog(this);
}

void ShopMenu::getMoreCoins(bool withExplanation) {
    if (coinOffers_) return;
    if (taskList_) taskList_->close();
    if (scoreList_) scoreList_->close();
    coinOffers_ = GetMoreCoins::create(this, settings_, withExplanation, {1, 1});
    // Hidden only after the lists are closed: closing the task list runs enable(), which would
    // make an open dialog visible again. When the offers close, enable() brings it back.
    if (dialog_) dialog_->setVisible(false);
    coinOffers_->show();
}

void ShopMenu::dialogGetMoreCoins() {
    // The task list calls this when the coins do not suffice for a skip. getMoreCoins() then
    // closes that list before the offers open.
    if (taskList_) getMoreCoins(true);
}

void ShopMenu::showDialog(PlomDialog* dialog) {
    closeDialog();
    dialog_ = dialog;
    dialog->show();
}

// Each call closes the innermost dialog, and the last one empties the slot through enable().
void ShopMenu::closeDialog() {
    while (dialog_) dialog_->closeThisOrChildDialog();
}

}  // namespace aiora
