/*
 * Builds the scene of a round, owns its engine, display and layers, and passes frames and touches
 * on to them. scene() calls init and then startRound, in that order, because the engine works with
 * the layers and display that init creates. Each frame runs the offer timers, the engine and then
 * the display, so that what is shown matches the state just computed. Touches go to the engine
 * unless a rope offer is open and takes them.
 */
#include "game/round/GameScene.h"

#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "game/hud/HeadsUpDisplay.h"
#include "game/round/GameEngine.h"
#include "game/round/LevelGraphics.h"
#include "model/ConsumableItem.h"
#include "model/LevelItem.h"
#include "model/SettingsPlayer.h"
#include "screens/round/GameOverQuellara.h"
#include "screens/round/GameTimers.h"
#include "screens/round/PauseQuellara.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

namespace {

// Higher values are drawn later: the parallax layers lie behind the world, and the pause panel
// covers everything at lower values.
constexpr int kWorldLayerZ = 10;
constexpr std::array<int, GameScene::kParallaxLayerCount> kParallaxLayerZ{-50, -60, -70};
constexpr int kPauseLayerZ = 5000;

// The display is laid out for a window this wide, and scaled to the real one.
constexpr float kDesignWidth = 800;
constexpr float kSmallFontFactor = 2.5f;

}  // namespace

Scene* GameScene::scene() {
    Settings* settings = Settings::getSettingsSingleton();
    // Stays in force until the engine completes its first full update, which sets the state to
    // playing.
    settings->sceneState = SCENE_STATE_SWITCHING;

    Scene* scene = Scene::create();
    GameScene* round = scene->addChild(make<GameScene>());
    round->init(settings->getCurrentLevel());
    round->startRound();
    return scene;
}

GameScene::GameScene() = default;

// The engine takes its nodes out of the scene as it goes, so it goes first.
GameScene::~GameScene() {
    gameEngine_.reset();
}

void GameScene::init(Level level) {
    settings_ = Settings::getSettingsSingleton();
    level_ = level;
    settings_->getAchievementManager()->populateActiveTasksIfNeeded(false);

    const float fontFactor = PU::isSmallFont() ? kSmallFontFactor : 1;
    // A window 1600 wide gives a scale of 2. With the small font the text scale becomes 5, to make
    // up for its smaller letters.
    uiScale_ = winSize().width / kDesignWidth;
    fontScale_ = uiScale_ * fontFactor;

    gameTimers_ = addChild(GameTimers::create(this));
    worldLayer_ = addChild(Layer::create(), kWorldLayerZ);
    for (int i = 0; i < kParallaxLayerCount; ++i) parallaxLayers_[i] = addChild(Layer::create(), kParallaxLayerZ[i]);

    // Read once, when the display is built. Without an enabled glider the display gets an empty
    // function in place of the toggle.
    const bool withGlider = settings_->getSettingsPlayer()->getConsumableItem(CONSUMABLE_GLIDER)->isEnabled();
    display_ = std::make_unique<HeadsUpDisplay>(
        HudLayout{this, winSize(), uiScale_, fontFactor}, level, this, [this] { menuPauseCallback(); },
        withGlider ? [this] { menuToggleFlyer(); } : std::function<void()>());
    pauseLayer_ = addChild(PauseQuellara::create(this), kPauseLayerZ);

    setBackKeyEnabled(true);
    scheduleUpdate();
}

void GameScene::startRound() {
    settings_->gameStarted(this);
    // A restart has kept the pictures of the round before.
    if (!settings_->restartRequested) preloadLevelGraphics(level_);
    // Cleared once it has been used, so that the next round preloads its pictures unless a restart
    // is asked for again.
    settings_->restartRequested = false;
    Settings::aSendView("game");

    gameEngine_ = std::make_unique<GameEngine>(this, winSize(), settings_, level_);

    const LevelItem* nextLevel = settings_->getSettingsPlayer()->getLevelItem(level_)->getNextLevelOrNull();
    // One more than the score needed, so a requirement of 1000 is stored as 1001. Without a
    // further level, or with one already unlocked, nextLevelScore_ keeps its value.
    if (nextLevel && !nextLevel->isUnlocked()) nextLevelScore_ = nextLevel->getScoreNeededToUnlock() + 1;
    createScoreNode(0);
    if (auto* ads = settings_->getAdInterface()) ads->showGameBannerAd_LeftBottom();
}

// The level goes in as its number, so level 2 reports under "game_level_2". The airbag dialog's
// event in the engine uses the same category.
std::string GameScene::getGameCategory() const {
    return "game_level_" + std::to_string(level_);
}

void GameScene::sendEvent(const std::string& action, const std::string& label, int value) const {
    Settings::aSendEvent(getGameCategory(), action, label, value);
}

void GameScene::addChildNode(Node* node, int z) {
    addChild(node, z);
}

void GameScene::removeChildNode(Node* node) {
    removeChild(node);
}

void GameScene::update(float dt) {
    // The scene stays on stage to the end of the frame in which it is left, and must not claim the hub again.
    if (exited_) return;

    // A return to the foreground wakes the director, but an offer under the pause panel must not run out.
    if (!paused_) gameTimers_->update(dt);
    // Asked again on every frame without ropes, because the answer changes during flight: an
    // active rocket rules the offer out.
    if (gameEngine_->ropesLeft() == 0) display_->ropes.showOffer(gameEngine_->canBuyMoreRopes());
    birdSoundTimer_ -= dt;
    // Called in a pause too; the engine checks its own pause flag and returns.
    gameEngine_->update(dt);
    updateUIstuff();
    if (isGameOverLayerVisible()) gameOverLayer_->update(dt);
    // Follows the engine's update, since the player may have opened or closed the glider in it.
    display_->buttons.showGliderOpen(gameEngine_->isFlyerEnabled());
    showAchievementFromQueueIfExists();
    settings_->update(dt);
}

void GameScene::onTouchesBegan(Touches touches) {
    // While the offer shows, a tap anywhere accepts it, and none of the touches in that call
    // shoots a rope.
    if (display_->ropes.isOfferShowing() && gameEngine_->getGameState() == GAME_STATE_RUNNING) {
        buyMoreRopes();
        return;
    }
    for (const Touch& touch : touches) gameEngine_->touchEvent(touch);
}

void GameScene::onTouchesEnded(Touches touches) {
    for (const Touch& touch : touches) gameEngine_->touchEnded(touch);
}

void GameScene::onTouchesCancelled(Touches touches) {
    // A cancelled touch must count as lifted, or the engine would go on believing that a finger is
    // on the screen.
    onTouchesEnded(touches);
}

void GameScene::menuToggleFlyer(Node*) {
    if (gameEngine_->getGameState() != GAME_STATE_RUNNING) return;
    gameEngine_->toggleFlyer();
    // Refreshed at once, so the button does not lag behind the tap until the next frame.
    display_->buttons.showGliderOpen(gameEngine_->isFlyerEnabled());
}

}  // namespace aiora
