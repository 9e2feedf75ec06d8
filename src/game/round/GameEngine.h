#pragma once

#include <box2d/b2_math.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "model/Level.h"

class b2Contact;
class b2World;

namespace engine {
class Node;
struct Touch;
}  // namespace engine

namespace aiora {

class Audio;
class BackgroundEngine;
class Camera;
class Character;
class CoinValueManager;
class ForegroundEngine;
class GameObject;
class GameScene;
class Loader;
class MeteorManager;
class Player;
class PoolManager;
class RandomEngine;
class ScoreDataListForGame;
class Settings;
class SwingBonusEngine;
class TutorialHandler;
struct GameEngineVariables;

enum GameState { GAME_STATE_WAITING, GAME_STATE_RUNNING, GAME_STATE_PAUSED, GAME_STATE_DEAD };

enum CoinSource { COIN_SOURCE_PLAYER, COIN_SOURCE_PET, COIN_SOURCE_FLIP, COIN_SOURCE_AIR_TIME };

// One round: the physics world, everything in it and around it, and the round's counters and timers. The game scene
// owns it and drives it; every class of the round finds the others through it.
class GameEngine {
public:
    GameEngine(GameScene* gameScene, engine::Size windowSize, Settings* settings, Level level);
    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // Banks the coins, saves the tasks and stops the round. Refuses during the game-over countdown.
    bool pause();
    void pauseImpl();
    void resume();
    void gameOver_StopEverything();
    GameState getGameState() const;

    b2World* getWorld() const;
    Camera* getCamera() const;
    Player* getPlayer() const;
    RandomEngine* getRandomEngine() const;
    Settings* getSettings() const;
    GameScene* getGameScene() const;
    PoolManager* getPoolManager() const { return poolManager_.get(); }
    Loader* getLoader() const { return loader_; }
    ScoreDataListForGame* getFriendsScores() const { return friendsScores_.get(); }
    BackgroundEngine* getBackgroundEngine() const;
    ForegroundEngine* getForegroundEngine() const;
    MeteorManager* getMeteorManager() const;
    SwingBonusEngine* getSwingEngine() const;
    CoinValueManager* getCoinEffectEngine() const;
    TutorialHandler* getTutorialHandler() const;
    Character* getCharacter() const;
    std::string getRopeDecoration() const;
    Audio* getAudio() const;
    Level getCurrentLevel() const;
    int getRocketUpgradesLevel() const;
    int getMoneyBagUpgradesLevel() const { return 0; }
    int getPowerRopeUpgradesLevel() const { return 0; }
    float getEffectTime() const;
    float getTotalGameLengthInSeconds() const;

    // Nodes go into the game scene itself, and are placed with Camera::transform.
    void addChildNode(engine::Node* node, int z);
    void removeChildNode(engine::Node* node);

    // The frame (GameEngineStep.cpp).
    void update(float dt);
    void stepWorldAndUpdateGameModel(float dt, bool lastStep);
    void updateObjects(float dt);
    void updateBackgroundsAndCamera(float dt);
    // Null entries are free slots.
    const std::vector<GameObject*>& getObjects() const;
    // The object stays in the list until it reports itself removed, and then gets releaseObject().
    void addObject(GameObject* object);
    int getNextGameObjectId();
    // No body may be made, destroyed, moved or retyped during a contact. Work asked for then is done as soon as the
    // world's step is over, before any object is updated or released; at any other time it is done at once.
    void whenWorldUnlocked(std::function<void()> work);
    void rumbleScene(float seconds);
    void doSplashEffect(b2Vec2 point, float width, float strength);

    // Touches, prompts and contacts (GameEngineInput.cpp).
    void touchEvent(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    bool isUserTouchingScreen() const;
    // Puts up the prompt for the launch, or with `second` the one for the first rope shot.
    void cameraFinishedTutorial(bool second);
    void startSecondTutorialTimer();
    void showArrowToPoint(b2Vec2 point);
    void hideArrow();
    void hideTutorialText();
    void hideTutorialTexts();
    void contactEvent(b2Contact* contact, bool touching);
    void preSolveContact(b2Contact* contact);

    // Score, coins and task counters (GameEngineScore.cpp).
    int getScoreImpl() const;
    // Frozen from the moment of death.
    int getScore() const;
    float getActualMetersReached() const;
    int getHeight() const;
    int getTaskMultiplier() const;
    int getLevelMultiplier() const;
    void addCoin(int amount, CoinSource source);
    void addCurrentlyCollectedCoinsToPlayer();
    int getCollectedCoins() const;
    int getCollectedCoinsByPet() const;
    void airballoonCrashed();
    int getAirBalloonsCrashed() const;
    int getMagnetsCollectedAmount() const;
    int getMagnetsCollectedByPetAmount() const;
    void setFlipAmountForAchievement(int flips);
    int getFlipAmountForAchievement() const;
    void clearTaskCounters();
    void checkWhetherPlayerPassedFriendsScore(int before, int after);
    void updateScoreAndTimers(float dt, bool skipTasks);
    // Starts the countdown to the scene's game-over report.
    void gameOver();
    void showGameOverImmediately();

    // Ropes and boosts (GameEngineBoosts.cpp).
    int ropesLeft() const;
    int getRopesUsed() const;
    void decreaseAndUpdateRopesLeft();
    void addRopesFromSpecials(int ropes);
    // Whether the player may be offered ropes or a continue for coins.
    bool allowsOffers() const;
    bool canBuyMoreRopes() const;
    void activateMagnet(bool byPet);
    bool isMagnet() const;
    float currentMagnetTime() const;
    float maxMagnetTime() const;
    void activatePowerRope(float seconds);
    bool isPowerRope() const;
    float currentPowerropeTime() const;
    float maxPowerropeTime() const;
    bool isAirbagEnabledAtStart() const;
    bool isGliderEnabledAtStart() const;
    bool isRocketEnabledAtStart() const;
    bool isKidsModeEnabled() const;
    bool isTutorialModeOn() const;
    bool hasActiveRocket() const;
    void toggleFlyer();
    bool isFlyerEnabled() const;
    void reloadAirbag();
    bool isShowingAirbagDialog() const;
    void airbagDialogDiscarded();
    void showBuyAirbagDialog(int airbagsUsed);

private:
    void initBoostItems();
    void buildScenery();
    void buildActors();
    void runFirstPass();
    void setUpDisplay();

    bool tutorialHoldsFrame(float dt);
    void updateSecondTutorialTimer(float dt);
    void announceProgress(int scoreBefore);
    void stepWorld(float dt);
    void scrollLayers();
    void updateRumble(float dt);

    void launchAt(b2Vec2 point);
    void shootAt(b2Vec2 point);
    void endWaitForFirstShot();
    void showPrompt();
    void removePrompt();
    void showArrowAt(engine::Vec2 position);

    void updateGameOverCountdown(float dt);

    std::unique_ptr<PoolManager> poolManager_;
    Loader* loader_ = nullptr;
    std::unique_ptr<ScoreDataListForGame> friendsScores_;
    std::unique_ptr<GameEngineVariables> variables_;
    bool doubleCoins_ = false;
};

}  // namespace aiora
