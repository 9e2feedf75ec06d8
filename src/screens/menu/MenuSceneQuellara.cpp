/*
 * Runs the life of the main menu: it is built once in init, refilled by onEnter each time it comes
 * back on screen, and moved frame by frame by update. onExit empties the carousels and drops the
 * background, while the layers and buttons stay. doTransition only records a target; update then
 * has advanceTransition turn elapsed time into menuPosition_, and updateMenuItems derives the
 * layers' places, their visibility and the state of the carousels from that one number.
 * kidsModeShown_ is the menu's own copy of the kids mode state, compared with the item itself to
 * find out when the screen must change.
 */
#include "screens/menu/MenuSceneQuellara.h"

#include <algorithm>
#include <utility>

#include "app/BuildVersion.h"
#include "app/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/IntroScreen.h"
#include "screens/menu/MenuBackground.h"
#include "screens/menu/PageMarkers.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "ui/Audio.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

namespace {

// Negative, so that the sea stays behind the layers even when onEnter adds it again after them.
constexpr int kBackgroundZ = -5;
constexpr float kTransitionSeconds = 1;

// Outlives the menu, so that a language change does not earn the player a second prompt.
bool promptShownThisRun = false;

}  // namespace

Scene* MenuSceneQuellara::scene() {
    Scene* scene = Scene::create();
    auto* menu = make<MenuSceneQuellara>();
    // onEnter uses the buttons and carousels unchecked, so they have to exist before the menu is
    // attached to a scene.
    menu->init();
    scene->addChild(menu);
    return scene;
}

void MenuSceneQuellara::init() {
    settings_ = Settings::getOrCreateSettingsSingleton(this);
    // Read before buildScreens, which leaves room for the banner according to this copy. The
    // layout is not redone if the setting changes later.
    adsEnabledAtSetUp_ = settings_->isAdsEnabled();
    kidsMode()->setEnabledState(false);

    addBackground();
    buildScreens();
    updateMenuItems();
    settings_->getSettingsPlayer()->setConsumableItemsIncludedInCoinsHAX(true);
    updateCoinRelatedThings();
    scheduleUpdate();
    setBackKeyEnabled(true);

    settings_->setLanguageWasChanged(false);
    if (BuildVersion::isPlomAds2Enabled() && settings_->getPlomAds2()) {
        settings_->getPlomAds2()->checkForNewPlomAdsAndDownloadThem();
    }
    showAd();
    showLoadingFailureIfAny();
    // A frame of no length settles the login and invite buttons without moving the background or a
    // transition.
    update(0);
}

void MenuSceneQuellara::showLoadingFailureIfAny() {
    SettingsPlayer* player = settings_->getSettingsPlayer();
    AchievementManager* tasks = settings_->getAchievementManager();
    // Either failure leads to the same dialog, and both flags are cleared before it opens, so one
    // failure is reported once.
    if (!player->hasFailedChecksum() && !tasks->hasLoadingFailed()) return;
    player->resetHasFaileChecksum();
    tasks->resetLoadingFailedBool();
    showDialog(Localization::getStr("loadingfailed"), Localization::getStr("datacorrupted"))
        ->addClosebutton(PlomDialog::kCloseByItself);
}

void MenuSceneQuellara::addBackground() {
    // Both init and onEnter come here: on the first entry the background from init is kept, and
    // after onExit a new one is made. It is placed by backgroundTime_ alone, so the sea carries on
    // where it stopped.
    if (!background_) background_ = addChild(make<MenuBackground>(), kBackgroundZ);
    background_->showMoment(backgroundTime_);
}

void MenuSceneQuellara::onEnter() {
    // Taps made while the menu was loading were not meant for it.
    Director::get().input().setTouchesEnabled(false);
    Settings::aSendView("mainmenu");
    addBackground();
    updateCharaterAndPetMenuAndSetSelected();
    // After a kids' round, a boost may have ended the mode, or the first pet have led to the main screen.
    if (kidsModeShown_ && (!kidsMode()->isEnabled() || menuPosition_ == 0)) leaveKidsMode();
    updateLevelMenu();
    IDialogParent::onEnter();

    soundButton_->setToggleState(!settings_->getSound());
    musicButton_->setToggleState(!settings_->getMusic());
    setPreviousCharAndPetToMatchSettings_IfUnlocked();
    // The exchange yields true on the first entry only, so friends and messages are fetched when
    // the player returns to the menu, not when it first opens.
    if (!std::exchange(firstEntry_, false)) refreshFriends();
    showAd();
    showPromptIfDue();
    setVisible(true);
}

// The round on top needs the memory that the menu's pictures take.
void MenuSceneQuellara::onExit() {
    for (SlideMenu* carousel : {characterMenu_, petMenu_, levelMenu_}) carousel->removeAllChildren();
    // The pointer is nulled in the same step, which is what makes addBackground build another one.
    // The textures are purged after this, since those still held by a node would count as used.
    removeChild(std::exchange(background_, nullptr));
    TextureCache::get().removeUnused();
    IDialogParent::onExit();
    setVisible(false);
}

void MenuSceneQuellara::enterForeground() {
    if (introScreen_) introScreen_->close();
}

void MenuSceneQuellara::exit() {
    Director::get().end();
}

void MenuSceneQuellara::refreshFriends() {
    if (!settings_->isLoggedToFabo()) return;
    settings_->getFacebookInterface()->fetchFriendScoresQuery();
    settings_->getPlomMsg()->fetchMessagesFromServer();
}

void MenuSceneQuellara::showPromptIfDue() {
    // The flag allows one prompt per run, and none competes with a newly unlocked pet or level or
    // with a disabled menu. If both prompts are due, rating wins and liking waits for a later run.
    if (promptShownThisRun || firstPetPointedOut_ || pointedOutLevel_ || menuDisabled_) return;
    if (settings_->shouldShowRateOurGame()) {
        promptShownThisRun = true;
        showRateOurGame();
    } else if (settings_->shouldShowLikeUs()) {
        promptShownThisRun = true;
        showLikeUs();
    }
}

void MenuSceneQuellara::showAd() {
    if (!BuildVersion::isAdsEnabledAtAll()) return;
    settings_->getAdInterface()->showBannerAd(AbstractAdInterface::kBannerAtBottom, X_PLACEMENT_DEFAULT);
}

void MenuSceneQuellara::hideAd() {
    settings_->getAdInterface()->hideBannerAd();
}

ConsumableItem* MenuSceneQuellara::kidsMode() const {
    return settings_->getSettingsPlayer()->getConsumableItem(CONSUMABLE_KIDS_MODE);
}

void MenuSceneQuellara::update(float dt) {
    // Ends the block set by onEnter: the first frame after entering is the first moment at which
    // taps count.
    Director::get().input().setTouchesEnabled(true);
    if (std::exchange(playClickNextFrame_, false)) settings_->getAudio()->playSound(SOUND_NAPPI);
    settings_->update(dt);
    // While the intro is open, the page markers, the transition and the background clock all stand
    // still.
    if (introScreen_) return;

    for (PageMarkers* markers : pageMarkers_) markers->followCarousel();
    advanceTransition(dt);
    backgroundTime_ += dt;
    background_->showMoment(backgroundTime_);
    updateSocialButtons();
}

void MenuSceneQuellara::updateSocialButtons() {
    if (!settings_->getFacebookInterface()) return;
    const bool loggedIn = settings_->isLoggedToFabo();
    // Has to be read before the visibility is set below. The button that is about to be hidden is
    // still visible only if the login state has flipped: after a login, loginButton_ is visible
    // for one more check, so the coins are updated once and not on each frame.
    const bool changed = (loggedIn ? loginButton_ : inviteButton_)->isVisible();
    loginButton_->setVisible(!loggedIn);
    inviteButton_->setVisible(loggedIn);
    if (changed) updateCoinRelatedThings();
}

void MenuSceneQuellara::doTransition(Screen target) {
    transition_ = Transition{target};
    // Going to the main screen ends kids mode. Going to the levels only brings the screen in line
    // with the item, so a caller that wants kids mode enables it before calling.
    if (target == Screen::Main) {
        leaveKidsMode();
    } else if (kidsMode()->isEnabled() != kidsModeShown_) {
        setKidsModeShown(!kidsModeShown_);
    }
}

void MenuSceneQuellara::leaveKidsMode() {
    kidsMode()->setEnabledState(false);
    setKidsModeShown(false);
}

void MenuSceneQuellara::setKidsModeShown(bool shown) {
    kidsModeShown_ = shown;
    updateLevelMenu();
    tasksButton_->setVisible(!shown);
    scoreListButton_->setVisible(!shown);
    kidsModeLabel_->setVisible(shown);
}

void MenuSceneQuellara::advanceTransition(float dt) {
    if (!transition_) return;
    transition_->elapsed += dt;
    // The cap makes the last step exactly 1 even after a long frame: 1.3 seconds elapsed still
    // gives 1. The equality test below relies on that.
    const float progress = std::min(transition_->elapsed / kTransitionSeconds, 1.0f);
    // The way back runs from 1 down to 0: a quarter of a second in, the level screen is eased from
    // 0.25 and the main screen from 0.75.
    menuPosition_ = transition_->target == Screen::Levels ? PU::easeOut(progress) : PU::easeIn(1 - progress);
    if (progress == 1) transition_.reset();
    updateMenuItems();
}

void MenuSceneQuellara::updateMenuItems() {
    const float width = getContentSize().width;
    const bool mainShown = !menuDisabled_ && menuPosition_ < 1;
    const bool levelsShown = !menuDisabled_ && menuPosition_ > 0;
    // The screens stay one width apart: at position 0.25 and width 800, these layers stand at -200
    // and the level layer at 600. Strictly between 0 and 1 both are visible.
    for (Layer* layer : {mainLayer_, playLayer_}) {
        layer->setPositionX(-menuPosition_ * width);
        layer->setVisible(mainShown);
    }
    levelLayer_->setPositionX((1 - menuPosition_) * width);
    levelLayer_->setVisible(levelsShown);

    const auto setEnabled = [](SlideMenu* carousel, bool enabled) {
        enabled ? carousel->enable() : carousel->disable();
    };
    setEnabled(characterMenu_, mainShown);
    setEnabled(petMenu_, mainShown);
    setEnabled(levelMenu_, levelsShown);
    // Whatever was scrolled to while the screen slid away has not been chosen.
    if (!menuDisabled_ && !mainShown) resetCharPetSliders();
}

void MenuSceneQuellara::onBackKey() {
    // The key is swallowed during a slide, and otherwise goes to an open panel first. With
    // neither, menuPosition_ rests on exactly 0 or 1, so the comparisons below can be exact.
    if (transition_ || closeFrontPanel()) return;
    if (menuPosition_ == 0) doExit();
    if (menuPosition_ == 1) doTransition(Screen::Main);
}

}  // namespace aiora
