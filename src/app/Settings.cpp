/*
 * Builds the hub in a fixed sequence, hands out what it owns and tears it down on request. The
 * first menu to ask sets off the constructor; later menus only take over as registered scene and
 * listener. Construction goes from the player and the tasks through the service bridges and the
 * catalogue to the stored choices, because later steps read what earlier ones made. Scores live in
 * pairs of holders that trade places by a swap.
 */
#include "app/Settings.h"

#include <utility>

#include "app/SettingsVariables.h"
#include "engine/scene/Director.h"
#include "game/Loader.h"
#include "model/Character.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/messages/MessageStore.h"
#include "services/messages/PlomMsgAndroid.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "services/rewards/TapJoyInterfaceAndroid.h"
#include "services/scores/PictureDataHolder.h"
#include "services/scores/ScoreDataHolder.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "tasks/MessageTasks.h"
#include "ui/Audio.h"
#include "ui/Sound.h"

namespace aiora {

using namespace engine;

namespace {

float windowAspect() {
    return winSize().width / winSize().height;
}

// Each task made here carries the same id and no group, so the id cannot tell one from another.
template <class Task>
std::unique_ptr<Achievement> makeMessageTask() {
    constexpr int kMessageTaskId = 900;
    auto task = std::make_unique<Task>();
    task->init(kMessageTaskId, Achievement::kNoGroup);
    return task;
}

}  // namespace

// Both are defined here, where the owned types are complete: a unique_ptr needs the full type to
// delete its object.
SettingsVariables::SettingsVariables() = default;
SettingsVariables::~SettingsVariables() = default;

// No static owns the hub: a process that just exits must not free it under the Java layer's threads.
Settings* Settings::getOrCreateSettingsSingleton(MenuSceneQuellara* menuScene) {
    // The constructor stores the new hub in settingsSingleton itself, so returning the bare
    // pointer loses nothing.
    if (!settingsSingleton) return new Settings(menuScene);
    settingsSingleton->registerMenuScene(menuScene);
    return settingsSingleton;
}

void Settings::destroySettingsSingleton() {
    // The pointer is cleared before the hub is deleted at the end of this function, so code that
    // runs during the teardown finds no hub. If there was none, nothing is deleted.
    const std::unique_ptr<Settings> hub(std::exchange(settingsSingleton, nullptr));
    doNotShowFullscreenAdInNextResume = false;
}

Settings::Settings(MenuSceneQuellara* menuScene) : variables_(std::make_unique<SettingsVariables>()) {
    initSounds();
    // Registered first, because what is built below looks the hub up.
    settingsSingleton = this;
    registerMenuScene(menuScene);

    variables_->player = std::make_unique<SettingsPlayer>();
    audio_ = std::make_unique<Audio>(this);
    // A 1024 by 768 window gives 1.33 and counts as iPad-like; 480 by 320 gives 1.5 and does not.
    variables_->ipadLikeScreen = windowAspect() < 1.45f;
    variables_->tinyScreen = winSize().height < 380;
    createHolders();
    achievementManager_ = std::make_unique<AchievementManager>(this);
    createMessageTasks();
    facebook_ = std::make_unique<FacebookInterfaceAndroid>(achievementManager_.get());
    readCounters();
    incrementAppStartedAmount();
    createServices();
    // Must come before load(), which checks the stored indices against the catalogue's size: with
    // empty lists every saved choice would fall back to the default. It must also follow the
    // creation of audio_, which each character receives.
    createCatalogue();
    load();

    playMenuMusic();
    sendLanguage();
    SettingsPlayer::sendStoredScoreToken();
    readPromptAnswers();
    audio_->preLoadSoundEffects();
    calculateNewTargetDistance();
    initCustomDimensionsAndMetrics();
    checkCharacterAndPetIsUnlocked();
}

// Members go in reverse order of declaration, so the characters are freed before the audio object
// they were given, and the player and score holders go last.
Settings::~Settings() = default;

// Keeps the scene pointer and the listener in step; null clears both. The round's listener is left
// alone.
void Settings::registerMenuScene(MenuSceneQuellara* menuScene) {
    menuScene_ = menuScene;
    menuListener = menuScene;
}

void Settings::createHolders() {
    for (auto& holder : variables_->currentScores) holder = std::make_unique<ScoreDataHolder>();
    for (auto& holder : variables_->spareScores) holder = std::make_unique<ScoreDataHolder>();
    variables_->pictures = std::make_unique<PictureDataHolder>();
}

void Settings::createMessageTasks() {
    checkpointTask = makeMessageTask<CheckpointAchievement>();
    levelupTask = makeMessageTask<LevelupAchievement>();
    petUnlockedTask = makeMessageTask<PetReachedAchievement>();
}

// The player must exist already, since isAdsEnabled() asks it. The bridges get a plain pointer to
// the task manager and do not own it.
void Settings::createServices() {
    CommonCallbackInterface* callbacks = achievementManager_.get();
    ads_ = std::make_unique<AdmobInterfaceAndroid>(callbacks, isAdsEnabled());
    ads_->setShowLessAds(showLessAds());
    ads_->preloadFullScreenAd();
    analytics_ = std::make_unique<GoogleAnalyticsInterfaceAndroid>();
    crossPromotion_ = std::make_unique<PlomAds2InterfaceAndroid>(callbacks);
    messages_ = std::make_unique<PlomMsgAndroid>(callbacks);
    messageStore_ = std::make_unique<MessageStore>();
    rewardWall_ = std::make_unique<TapJoyInterfaceAndroid>(callbacks);
    gamesService_ = std::make_unique<GooglePlayServiceAndroid>(callbacks);
}

void Settings::load() {
    readSwitches();
    readCharacterAndPet();
    readCurrentLevel();
    // Called only for its side effect: the loader is created now and not at its first use.
    getLoaderSingleton();
}

SettingsPlayer* Settings::getSettingsPlayer() const {
    return variables_->player.get();
}

ScoreDataHolder* Settings::getScoreData(ScoreType type) const {
    return variables_->currentScores[type].get();
}

ScoreDataHolder* Settings::getScoreDataToBeUpdated(ScoreType type) const {
    return variables_->spareScores[type].get();
}

// Only the two owners change places and no scores are copied. A pointer fetched earlier stays
// valid but changes its role: what was current is now the one to be updated.
void Settings::switchScoreDataPointers(ScoreType type) {
    std::swap(variables_->currentScores[type], variables_->spareScores[type]);
}

PictureDataHolder* Settings::getPictureDataHolder() const {
    return variables_->pictures.get();
}

Loader* Settings::getLoaderSingleton() {
    if (!variables_->loader) variables_->loader = std::make_unique<Loader>();
    return variables_->loader.get();
}

bool Settings::isIpadOrSimilarResolution() const {
    return variables_->ipadLikeScreen;
}

bool Settings::isTinyScreen() const {
    return variables_->tinyScreen;
}

// Measured on each call and without the hub. 480 by 320 gives 1.5 and passes; a 16 by 9 window
// gives 1.78 and does not.
bool Settings::is480x320pxResolutionOrWider() {
    return windowAspect() < 1.52f;
}

bool Settings::isAdsEnabled() const {
    return getSettingsPlayer()->isAdsEnabled();
}

// The hub can be looked up before its constructor has made this bridge, hence the null test.
bool Settings::isLoggedToFabo() const {
    return facebook_ && facebook_->currentlyLoggedIn();
}

}  // namespace aiora
