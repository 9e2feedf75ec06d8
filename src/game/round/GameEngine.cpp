/*
 * Builds a round in the order in which its parts need each other, takes it down again and keeps
 * its paused state. Most of what it works on lies in GameEngineVariables, which the getters hand
 * out as borrowed pointers. The constructor makes camera, world and pools, then scenery, then
 * actors, runs one pass without physics and fills the display. pause() and
 * gameOver_StopEverything() both stop the round through pauseImpl(), and resume() lifts that stop.
 */
#include "game/round/GameEngine.h"

#include <box2d/b2_world.h>

#include <utility>

#include "app/Settings.h"
#include "game/PoolManager.h"
#include "game/pickups/CoinValueManager.h"
#include "game/player/Ground.h"
#include "game/player/Player.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/ContactListener.h"
#include "game/round/GameCamera.h"
#include "game/round/GameEngineVariables.h"
#include "game/round/GameScene.h"
#include "game/round/LevelGenerator.h"
#include "game/round/RandomEngine.h"
#include "game/round/TutorialHandler.h"
#include "game/scenery/ForegroundEngine.h"
#include "game/scenery/SplashEffects.h"
#include "game/scenery/WaveNode.h"
#include "game/scenery/Weather.h"
#include "game/targets/MeteorManager.h"
#include "game/targets/PillarObjectPool.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "services/scores/ScoreDataListForGame.h"
#include "tasks/AchievementManager.h"

namespace aiora {
namespace {

const b2Vec2 kGravity{0, -10};
// On top of the starting arch.
const b2Vec2 kStartPosition{4.5f, 49.6f};
// Bottoms, middle bars, tops, arches and statues.
constexpr PillarObjectPool::Counts kPillarStock{11, 100, 11, 7, 3};
constexpr int kKidsExtraRopes = 100;
constexpr int kTutorialZ = 500;
constexpr float kFirstPassSeconds = 0.05f;

}  // namespace

GameEngineVariables::GameEngineVariables(GameScene* scene, Settings* hub, Level levelPlayed)
    : gameScene(scene),
      settings(hub),
      level(levelPlayed),
      character(hub->getCharacter()),
      rocketUpgradeLevel(hub->getSettingsPlayer()->getShopItem(SHOPITEM_ROCKET_UPGRADES)->getItemLevel()),
      box2dFramerateOptimization(Settings::getIsBox2dFramerateOptimizationEnabled()) {}

// Defaulted here, where the classes behind its smart pointers are complete types, as deleting them
// requires.
GameEngineVariables::~GameEngineVariables() = default;

GameEngine::GameEngine(GameScene* gameScene, engine::Size windowSize, Settings* settings, Level level)
    : loader_(settings->getLoaderSingleton()),
      variables_(std::make_unique<GameEngineVariables>(gameScene, settings, level)),
      doubleCoins_(settings->getSettingsPlayer()->hasDoubleCoins()) {
    // Touches are let in at the end of the first frame.
    gameScene->setTouchMode(engine::TouchMode::None);

    GameEngineVariables& v = *variables_;
    v.randomEngine = std::make_unique<RandomEngine>();
    v.camera = std::make_unique<GameCamera>(this, windowSize);
    v.contactListener = std::make_unique<ContactListener>(this);
    v.world = std::make_unique<b2World>(kGravity);
    // The world keeps only a raw pointer to the listener, which must therefore exist for as long
    // as the world can report contacts.
    v.world->SetContactListener(v.contactListener.get());
    poolManager_ = std::make_unique<PoolManager>(this);
    v.levelGenerator = std::make_unique<LevelGenerator>(this);

    settings->setLevelUnlockedInPreviousPlay(LEVEL_NONE);
    settings->setPetUnlockedInPreviousPlay(0);
    initBoostItems();
    buildScenery();
    buildActors();
    runFirstPass();
    settings->getAchievementManager()->initNewGame(level);
    setUpDisplay();
}

// Whatever holds pooled things goes before the pools, and whatever holds bodies before the world.
GameEngine::~GameEngine() {
    GameEngineVariables& v = *variables_;
    // Each slot is emptied before its object is released, so code that walks the list during
    // releaseObject() meets a null entry instead of an object on its way out.
    for (GameObject*& object : v.objects) {
        if (GameObject* leaving = std::exchange(object, nullptr)) leaving->releaseObject();
    }
    v.player.reset();
    v.ground.reset();
    v.meteorManager.reset();
    v.coinValueManager.reset();
    v.swingBonusEngine.reset();
    v.backgroundEngine.reset();
    v.foregroundEngine.reset();
    // Has to be explicit: members are destroyed in reverse order of declaration, so variables_,
    // and the world in it, would otherwise go before the pools.
    poolManager_.reset();
}

void GameEngine::buildScenery() {
    GameEngineVariables& v = *variables_;
    // Both engines are stored before their init call, so getBackgroundEngine() and
    // getForegroundEngine() already return them while they build.
    v.backgroundEngine = std::make_unique<BackgroundEngine>(this);
    v.backgroundEngine->initBackgrounds();
    v.foregroundEngine = std::make_unique<ForegroundEngine>(this);
    v.foregroundEngine->initForegrounds();
    v.waterWaves = WaveNode::createStrips(this);
    v.splashes = std::make_unique<SplashEffects>(this);
    v.weather = std::make_unique<Weather>(this);
}

void GameEngine::buildActors() {
    GameEngineVariables& v = *variables_;
    v.ground = std::make_unique<Ground>(this);
    v.ground->init(b2Vec2_zero);
    poolManager_->setPillarPool(std::make_unique<PillarObjectPool>(this, kPillarStock));
    v.player = std::make_unique<Player>(this);
    v.player->init(kStartPosition);
    // Needs the finished player and the camera, whose scale and screen size its constructor reads.
    v.swingBonusEngine = std::make_unique<SwingBonusEngine>(this, v.player.get());
    v.coinValueManager = std::make_unique<CoinValueManager>(this);
    // The list gets plain pointers; ground and player stay owned by the variables, which is why
    // the destructor resets them after releasing the list.
    addObject(v.ground.get());
    addObject(v.player.get());
    v.meteorManager = std::make_unique<MeteorManager>(this);
    v.tutorialHandler = std::make_unique<TutorialHandler>(this, kTutorialZ, v.levelGenerator.get());
}

// A frame without physics, so that the first picture already shows everything in its place.
void GameEngine::runFirstPass() {
    // Needs the player's position, so the actors come first. Zero seconds leave the opening's
    // clock at its start and only place the view: for a character at height 49.6 and a rise of 40,
    // its centre lies at 9.6.
    variables_->camera->update(0);
    updateBackgroundsAndCamera(kFirstPassSeconds);
    variables_->levelGenerator->update(kFirstPassSeconds);
    updateObjects(kFirstPassSeconds);
    // The flag leaves the tasks out, as initNewGame() is called only after this pass.
    updateScoreAndTimers(kFirstPassSeconds, true);
}

void GameEngine::setUpDisplay() {
    GameEngineVariables& v = *variables_;
    v.ropesLeft = v.settings->getSettingsPlayer()->getShopItem(SHOPITEM_ROPE)->getCurrentAmount();
    // The extra ropes go into the round's own count and not into the shop item: 5 owned ropes
    // become 105 here.
    if (v.kidsMode) v.ropesLeft += kKidsExtraRopes;
    v.gameScene->updateRopesLeft(v.ropesLeft, this, true);
    v.settings->calculateNewTargetDistance();
    v.gameScene->updateScore(0, 0, 0, true);
    friendsScores_ = ScoreDataListForGame::createScoreDataListOfFriends(v.level);
}

bool GameEngine::pause() {
    if (variables_->gameOverCountdown > 0) return false;
    addCurrentlyCollectedCoinsToPlayer();
    getSettings()->getAchievementManager()->saveCurrentAchievementStatus();
    pauseImpl();
    return true;
}

void GameEngine::pauseImpl() {
    getMeteorManager()->pauseEvent();
    // Unlocks are tested at every stop with the score reached so far, and resume() does not take
    // them back.
    getSettings()->checkIfUnlocksLevelOrPet(getScore(), getCurrentLevel());
    variables_->paused = true;
}

void GameEngine::resume() {
    variables_->paused = false;
    getMeteorManager()->resumeEvent();
}

void GameEngine::gameOver_StopEverything() {
    // A round that is already paused is left alone, so the meteors are not paused and the unlocks
    // not tested a second time.
    if (!variables_->paused) pauseImpl();
}

GameState GameEngine::getGameState() const {
    // The order decides: a round paused before the launch or after a death reports PAUSED, and
    // being alive matters only once the player is launched.
    if (variables_->paused) return GAME_STATE_PAUSED;
    if (!getPlayer()->isLaunched()) return GAME_STATE_WAITING;
    return getPlayer()->isAlive() ? GAME_STATE_RUNNING : GAME_STATE_DEAD;
}

void GameEngine::addChildNode(engine::Node* node, int z) {
    getGameScene()->addChildNode(node, z);
}
void GameEngine::removeChildNode(engine::Node* node) {
    getGameScene()->removeChildNode(node);
}

b2World* GameEngine::getWorld() const {
    return variables_->world.get();
}
Camera* GameEngine::getCamera() const {
    return variables_->camera.get();
}
// Null until buildActors() has made the player, so nothing built earlier, such as the scenery, may
// rely on it in its constructor.
Player* GameEngine::getPlayer() const {
    return variables_->player.get();
}
RandomEngine* GameEngine::getRandomEngine() const {
    return variables_->randomEngine.get();
}
Settings* GameEngine::getSettings() const {
    return variables_->settings;
}
GameScene* GameEngine::getGameScene() const {
    return variables_->gameScene;
}
BackgroundEngine* GameEngine::getBackgroundEngine() const {
    return variables_->backgroundEngine.get();
}
ForegroundEngine* GameEngine::getForegroundEngine() const {
    return variables_->foregroundEngine.get();
}
MeteorManager* GameEngine::getMeteorManager() const {
    return variables_->meteorManager.get();
}
SwingBonusEngine* GameEngine::getSwingEngine() const {
    return variables_->swingBonusEngine.get();
}
CoinValueManager* GameEngine::getCoinEffectEngine() const {
    return variables_->coinValueManager.get();
}
TutorialHandler* GameEngine::getTutorialHandler() const {
    return variables_->tutorialHandler.get();
}
Character* GameEngine::getCharacter() const {
    return variables_->character;
}
std::string GameEngine::getRopeDecoration() const {
    return getSettings()->getCharacterRopeTexture();
}
Audio* GameEngine::getAudio() const {
    return getSettings()->getAudio();
}
Level GameEngine::getCurrentLevel() const {
    return variables_->level;
}
int GameEngine::getRocketUpgradesLevel() const {
    return variables_->rocketUpgradeLevel;
}
// The same clock as getTotalGameLengthInSeconds(), so a change to how totalTime advances affects
// both the effects and the reported length.
float GameEngine::getEffectTime() const {
    return variables_->totalTime;
}
float GameEngine::getTotalGameLengthInSeconds() const {
    return variables_->totalTime;
}

}  // namespace aiora
