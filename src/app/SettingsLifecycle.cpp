/*
 * Passes the frame tick and the app's pauses and returns on to the services, and keeps track of
 * the round being played. gameStarted sets gameListener and menuEntered clears it; in between,
 * update and isInGameOrPaused ask it how the round stands. The platform bridges are paused and
 * resumed through one shared list.
 */
#include "app/Settings.h"
#include "app/SettingsVariables.h"
#include "game/round/GameScene.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "services/rewards/AbstractTapJoyInterface.h"
#include "services/scores/PictureDataHolder.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "ui/Audio.h"
#include "ui/Localization.h"

namespace aiora {

void Settings::update(float dt) {
    rewardWall_->update(dt);
    audio_->playSoundsForThisFrame(dt);
    variables_->pictures->update();
    messages_->update(messageStore_.get());

    // The rest may write to the disk or open a notice, and waits until the player is not in mid-swing.
    if (sceneState == SCENE_STATE_SWITCHING || (gameListener && gameListener->isGameOn())) return;
    getSettingsPlayer()->getLivesHandler()->updateDoTimeCheck();
    achievementManager_->updateDuringMenu(false);
}

void Settings::gameStarted(GameScene* scene) {
    playGameMusic();
    // Only borrowed: the scene must stay alive until menuEntered drops the pointer, since update
    // calls through it on every frame.
    gameListener = scene;
}

void Settings::menuEntered() {
    gameListener = nullptr;
    playMenuMusic();
    sceneState = SCENE_STATE_MENU;
}

bool Settings::isInGameOrPaused() const {
    return gameListener && sceneState != SCENE_STATE_SWITCHING && !gameListener->isGameOver();
}

bool Settings::paused() const {
    return variables_->paused;
}

std::vector<BaseClassAndroid*> Settings::bridges() const {
    // The order here is the order of pausing and resuming. The pointers are used without a null
    // check, so each bridge must exist before the app first goes to the background.
    return {facebook_.get(),       ads_.get(),      rewardWall_.get(),  analytics_.get(),
            crossPromotion_.get(), messages_.get(), gamesService_.get()};
}

void Settings::enterBackground() {
    variables_->paused = true;
    // The game may not come back; the next start must know how late it was.
    getSettingsPlayer()->getLivesHandler()->rememberTime(true);
    for (BaseClassAndroid* bridge : bridges()) bridge->pause();
}

void Settings::enterForeground() {
    ++enterForegroundCount_;
    for (BaseClassAndroid* bridge : bridges()) {
        bridge->resume();
        // Done inside the loop so that the ad is requested right after the ad bridge itself has
        // resumed.
        if (bridge == ads_.get()) ads_->preloadFullScreenAd();
    }
    if (menuScene_) menuScene_->resume();
    // Cleared after the bridges and the menu have resumed, so paused() still answers true to
    // whatever they ask meanwhile.
    variables_->paused = false;
    sendLanguage();
}

void Settings::resumeAchievementManager() {
    achievementManager_->resume();
}

void Settings::sendLanguage() const {
    BaseClassAndroid::setPropertyToPlatform("language", Localization::getLanguageAsString());
}

void Settings::languageChanged() {
    sendLanguage();
    achievementManager_->languageChanged();
    languageWasChanged_ = true;
}

void Settings::updateLevelMenuAfterFaboAction() {
    if (menuScene_) menuScene_->updateLevelMenu();
}

}  // namespace aiora
