/*
 * Brings the game up on the engine fixture and moves through it by running frames until the wanted
 * scene has arrived. Order matters at both ends: the engine stands before the settings singleton
 * is made, and the game is stopped before its engine goes. The lookups walk the running scene from
 * front to back and pass over nodes that are hidden, be it by themselves or by a parent.
 */
#include "support/GameFixture.h"

#include "app/Settings.h"
#include "app/Startup.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/round/GameScene.h"
#include "game/round/Tutorial.h"
#include "game/round/TutorialHandler.h"
#include "model/SettingsPlayer.h"
#include "ui/LoadingScene.h"
#include "ui/Localization.h"
#include "ui/PlomButton.h"

namespace testing_support {

using namespace aiora;

namespace {

// The loading scene takes about twenty.
constexpr int kMostFramesToLoad = 120;

}  // namespace

GameFixture::GameFixture() {
    Settings::getOrCreateSettingsSingleton(nullptr);
}

GameFixture::~GameFixture() {
    stopGame();
    Localization::unload();
    // Statics outlive the game, so a value left by one test would reach the next.
    TutorialHandler::showTutorialTemporarily = false;
    Settings::doNotShowFullscreenAdInNextResume = false;
}

void GameFixture::restart(engine::Size window) {
    stopGame();
    restartEngine(window);
    Settings::getOrCreateSettingsSingleton(nullptr);
}

MenuSceneQuellara* GameFixture::launchMenu() {
    startGame(static_cast<int>(engine::winSize().width), static_cast<int>(engine::winSize().height));
    // Gives up after 120 frames, so the result is null if the menu never came.
    for (int i = 0; i < kMostFramesToLoad && !settings()->getMenuScene(); ++i) frames();
    frames();
    return settings()->getMenuScene();
}

void GameFixture::skipTutorial() {
    for (int id = 0; id < TUTORIAL_COUNT; ++id) settings()->setShowTutorial(id, false);
    player()->setHasPlayedTutorialAtLeastOnce(true, true);
}

GameScene* GameFixture::startRound() {
    if (!settings()->getMenuScene()) launchMenu();
    engine::Director::get().pushScene(LoadingScene::scene(&GameScene::scene));
    // The listener tells that the round is there; one still set by an earlier round would end the
    // wait at once.
    for (int i = 0; i < kMostFramesToLoad && !settings()->gameListener; ++i) frames();
    frames();
    return dynamic_cast<GameScene*>(settings()->gameListener);
}

bool GameFixture::showsText(std::string_view text) {
    for (engine::Node* node : engine::Director::get().getRunningScene()->listFrontToBack()) {
        const auto* label = dynamic_cast<engine::Label*>(node);
        if (label && label->getString() == text && label->isVisibleWithAncestors()) return true;
    }
    return false;
}

PlomButton* GameFixture::findButton(int id) {
    for (engine::Node* node : engine::Director::get().getRunningScene()->listFrontToBack()) {
        auto* button = dynamic_cast<PlomButton*>(node);
        // The first match is the front-most, so a button behind another with the same id is not
        // returned.
        if (button && button->getIdentifier() == id && button->isVisibleWithAncestors()) return button;
    }
    return nullptr;
}

void GameFixture::press(int id) {
    const PlomButton* button = findButton(id);
    // Without a button this returns before the pointer is used, but the calling test goes on.
    ASSERT_NE(button, nullptr) << "no visible button " << id;
    tap(button->convertToWorldSpace({}));
}

Settings* GameFixture::settings() {
    return Settings::getSettingsSingleton();
}

SettingsPlayer* GameFixture::player() {
    return settings()->getSettingsPlayer();
}

}  // namespace testing_support
