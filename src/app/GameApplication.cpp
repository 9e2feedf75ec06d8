/*
 * Starts the first scene at launch and then takes the scenes, the frame loop, the hub and the
 * music through each departure and return of the app. On leaving, the scenes are suspended while
 * the director still runs; on return, the director is started before a scene or service is woken.
 * The hub can still be null both ways, and then only the director, the loading scene and the music
 * are dealt with.
 */
#include "app/GameApplication.h"

#include "app/Settings.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefaults.h"
#include "game/round/GameScene.h"
#include "screens/common/SaveNotice.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/LoadingScene.h"

namespace aiora {

using namespace engine;

namespace {

// Every level's sky fades into this at its top.
constexpr Color kNightSky{11, 16, 48};

// Null both when no listener is set and when the listener is something other than a round, so
// callers need just the one test.
GameScene* runningGameScene(const Settings* settings) {
    return dynamic_cast<GameScene*>(settings->gameListener);
}

// Runs before the hub's own enterBackground(), so the menu has handed over its selection by the
// time the hub reacts. Needs a hub, as do wakeScenes() and refreshFriendScores().
void suspendScenes(const Settings* settings) {
    if (GameScene* game = runningGameScene(settings)) game->pause();
    if (MenuSceneQuellara* menu = settings->getMenuScene()) menu->setSelectedCharAndPetToSettings();
}

void wakeScenes(const Settings* settings) {
    if (GameScene* game = runningGameScene(settings)) game->enterForeground();
    if (MenuSceneQuellara* menu = settings->getMenuScene()) menu->enterForeground();
}

// Either switch is enough to stop the music here, while resumeMusic() looks at the music switch
// alone. A null hub counts as silent.
void suspendMusic(const Settings* settings) {
    const bool audible = settings && (settings->getMusic() || settings->getSound());
    if (audible) AudioEngine::get().stopBackgroundMusic();
    log::debug("EnterBG: Music {}", audible ? "On" : "off");
}

void resumeMusic(const Settings* settings) {
    const bool musicOn = settings && settings->getMusic();
    if (musicOn) {
        settings->continueMusic();
    } else {
        AudioEngine::get().stopBackgroundMusic();
    }
    log::debug("EnterRESUME: Music {}", musicOn ? "On" : "off");
}

void refreshFriendScores(const Settings* settings) {
    // Requests that were out when the app left may never be answered.
    settings->getFacebookInterface()->resetThreadCounter();
    settings->getFacebookInterface()->fetchFriendScoresQuery();
}

}  // namespace

bool GameApplication::appLaunched() {
    Director::get().setFrameInterval(1.0 / 60);
    Director::get().setClearColor(kNightSky);
    // The loading scene gets the function that builds the menu, not a menu, so no hub exists yet
    // when this returns.
    Director::get().runWithScene(LoadingScene::scene(&MenuSceneQuellara::scene));
    // Told at the start of the next frame, since a save may fail in the midst of building a scene.
    saveProblemWatch_ =
        notifications::observe(UserDefaults::kSaveProblemChanged, [] { Director::post(&SaveNotice::refresh); });
    // Asked once directly, because a problem raised before the subscription was made has reached
    // no observer.
    SaveNotice::refresh();
    return true;
}

void GameApplication::appEnteredBackground() {
    Settings* settings = Settings::getSettingsSingleton();
    if (settings) suspendScenes(settings);
    Director::get().pause();
    Director::get().stopDrawing();
    LoadingScene::appEnteredBackground();
    if (settings) settings->enterBackground();
    suspendMusic(settings);
}

void GameApplication::appEnteringForeground() {
    Director::get().resume();
    Director::get().startDrawing();
    LoadingScene::appEnteringForeground();

    Settings* settings = Settings::getSettingsSingleton();
    if (!settings) {
        // Without a hub there are no switches to read, so this takes the branch that stops the
        // music.
        resumeMusic(nullptr);
        return;
    }
    settings->enterForeground();
    wakeScenes(settings);
    refreshFriendScores(settings);
    resumeMusic(settings);
    settings->resumeAchievementManager();
    settings->getAdInterface()->gameResumed();
}

}  // namespace aiora
