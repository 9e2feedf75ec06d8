#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "game/round/GameEngine.h"

namespace aiora {

class ContactListener;
class GameCamera;
class Ground;
class LevelGenerator;
class SplashEffects;
class WaveNode;
class Weather;

// The time left of a magnet or a power rope, and the full length of its gauge.
struct BoostTimer {
    // A finished timer rests just below zero.
    static constexpr float kIdle = -0.01f;

    float left = kIdle;
    float full = 0.01f;

    bool isRunning() const { return left > 0; }
    void advance(float dt) {
        if (left > kIdle) left -= dt;
    }
    void cutShort() {
        if (left >= 0) left = 0;
    }
};

// What the tasks count. The task manager clears it when a new set begins in the middle of a round.
struct TaskCounters {
    int coinsByPet = 0;
    int balloonsCrashed = 0;
    int magnetsCollected = 0;
    int magnetsByPet = 0;
    int flipsForTask = 0;
};

// The private state of a round, shared by the source files of GameEngine and seen by nobody else.
struct GameEngineVariables {
    static constexpr float kNotRunning = -1;

    GameEngineVariables(GameScene* scene, Settings* hub, Level levelPlayed);
    ~GameEngineVariables();

    GameScene* gameScene;
    Settings* settings;
    Level level;
    Character* character;
    int rocketUpgradeLevel;
    bool box2dFramerateOptimization;

    std::unique_ptr<RandomEngine> randomEngine;
    std::unique_ptr<GameCamera> camera;
    std::unique_ptr<ContactListener> contactListener;
    std::unique_ptr<b2World> world;
    std::vector<std::function<void()>> workAfterStep;

    std::unique_ptr<BackgroundEngine> backgroundEngine;
    std::unique_ptr<ForegroundEngine> foregroundEngine;
    std::vector<WaveNode> waterWaves;
    std::unique_ptr<Weather> weather;
    std::unique_ptr<SplashEffects> splashes;

    std::unique_ptr<Ground> ground;
    std::unique_ptr<Player> player;
    std::vector<GameObject*> objects;
    // Indices of the null entries of `objects`; the newest is reused first.
    std::vector<std::size_t> freeSlots;
    int nextObjectId = 1;

    std::unique_ptr<LevelGenerator> levelGenerator;
    std::unique_ptr<MeteorManager> meteorManager;
    std::unique_ptr<SwingBonusEngine> swingBonusEngine;
    std::unique_ptr<CoinValueManager> coinValueManager;
    std::unique_ptr<TutorialHandler> tutorialHandler;

    bool paused = false;
    bool cameraIntro = true;
    bool waitingForFirstShot = false;
    int touchesDown = 0;
    engine::Ref<engine::BitmapLabel> tutorialText;
    engine::Ref<engine::Sprite> tutorialArrow;

    bool airbagAtStart = false;
    bool gliderAtStart = false;
    bool rocketAtStart = false;
    bool kidsMode = false;

    int score = 0;
    int coinsCollected = 0;
    int coinsToBank = 0;
    int ropesLeft = 5;
    int ropesUsed = 0;
    TaskCounters taskCounters;

    float totalTime = 0;
    float secondTutorialTimer = kNotRunning;
    float gameOverCountdown = kNotRunning;
    float rumbleTime = kNotRunning;
    BoostTimer magnetTime;
    BoostTimer powerRopeTime;
};

}  // namespace aiora
