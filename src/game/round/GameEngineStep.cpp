/*
 * Advances the round by one frame: physics, camera, level, objects, scenery, timers and
 * announcements, in that order. A slow frame may be split into several physics steps, while
 * scenery and score are updated once with the time of the whole frame. A pause, a tutorial or the
 * wait for the first shot can hold the frame back before anything moves. Changes to the physics
 * world asked for during a step are queued and run right after it, and the object list reuses its
 * empty slots.
 */
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/Settings.h"
#include "game/pickups/CoinValueManager.h"
#include "game/player/Player.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/DebugMenu.h"
#include "game/round/GameCamera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameEngineVariables.h"
#include "game/round/GameScene.h"
#include "game/round/LevelGenerator.h"
#include "game/round/RandomEngine.h"
#include "game/round/TutorialHandler.h"
#include "game/scenery/Background.h"
#include "game/scenery/ForegroundEngine.h"
#include "game/scenery/SplashEffects.h"
#include "game/scenery/WaveNode.h"
#include "game/scenery/Weather.h"
#include "game/targets/MeteorManager.h"
#include "model/Pet.h"

namespace aiora {
namespace {

// By Level, from 1: the later levels run faster.
constexpr std::array LEVEL_WORLD_SPEED{1.06f, 1.12f, 1.17f, 1.30f, 1.38f, 1.00f};

constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 2;
constexpr float kShortestFrame = 1.0f / 60;
constexpr float kLongestFrame = 0.1f;

// The time that a frame counts for, and the physics steps that cover it.
struct FramePlan {
    float seconds;
    int steps = 1;
    float sharePerStep = 1;
};

// A slow frame is cut into short steps, since a long one would stretch the rope and the ragdoll apart.
FramePlan planFrame(float dt) {
    // The frame time is kept in bounds: 0.004 seconds counts as a sixtieth, and a stall of half a
    // second as 0.1, so the game slows down instead of leaping ahead.
    const float seconds = std::clamp(dt, kShortestFrame, kLongestFrame);
    // A frame of 0.06 seconds becomes three steps of 0.0198 each.
    if (seconds >= 0.05f) return {seconds, 3, 0.33f};
    if (seconds >= 0.025f) return {seconds, 2, 0.5f};
    return {seconds};
}

}  // namespace

void GameEngine::update(float dt) {
    GameEngineVariables& v = *variables_;
    // The pause is tested first, so the tutorial handler gets no time while the round is paused.
    if (v.paused || tutorialHoldsFrame(dt)) return;
    v.totalTime += dt;
    // The world freezes in mid-flight until the player shoots. touchEvent ends the wait; only
    // totalTime goes on meanwhile.
    if (v.waitingForFirstShot && v.player->isLaunched()) return;
    updateSecondTutorialTimer(dt);

    FramePlan plan{dt};
    if (!v.cameraIntro && !v.player->isLaunched()) {
        showPrompt();
        // Until the launch the world runs in steady sixtieths, however long the frame really took.
        plan = {kShortestFrame};
    } else if (v.box2dFramerateOptimization) {
        plan = planFrame(dt);
    }

    // Taken before the physics moves the player, so that announceProgress can tell which marks
    // were crossed in this frame.
    const int scoreBefore = getScore();
    for (int step = 1; step <= plan.steps; ++step) {
        stepWorldAndUpdateGameModel(plan.seconds * plan.sharePerStep, step == plan.steps);
    }
    updateBackgroundsAndCamera(plan.seconds);
    updateScoreAndTimers(plan.seconds, false);
    announceProgress(scoreBefore);

    v.settings->sceneState = SCENE_STATE_PLAYING;
    v.gameScene->setTouchMode(engine::TouchMode::AllAtOnce);
}

bool GameEngine::tutorialHoldsFrame(float dt) {
    // The handler is updated only in the running state, and its answer decides whether the frame
    // is held.
    return getGameState() == GAME_STATE_RUNNING && getTutorialHandler()->update(dt);
}

void GameEngine::updateSecondTutorialTimer(float dt) {
    GameEngineVariables& v = *variables_;
    if (v.secondTutorialTimer <= 0) return;
    // One long frame takes at most 0.1 off the wait, so a stall cannot use up the 1.5 seconds at
    // once.
    v.secondTutorialTimer -= std::min(dt, kLongestFrame);
    if (v.secondTutorialTimer > 0) return;

    v.secondTutorialTimer = GameEngineVariables::kNotRunning;
    // Sets off the freeze in update from the next frame on, so the prompt has to be made visible
    // here as well.
    v.waitingForFirstShot = true;
    cameraFinishedTutorial(true);
    showPrompt();
}

void GameEngine::announceProgress(int scoreBefore) {
    Settings* settings = getSettings();
    const int score = getScore();
    // True only in the frame that crosses the mark: the score was below it before the steps and is
    // at or above it now.
    if (getCurrentLevel() == LEVEL_1 && scoreBefore < Pet::kFirstPetScore && score >= Pet::kFirstPetScore &&
        settings->isPetsLocked()) {
        getGameScene()->showNextTargetDistanceAndRewardLabel(true, -1);
    }

    // Read before the target is marked as collected, so the label shows the one just reached.
    const int target = settings->getNextTargetDistance();
    if (getPlayer()->isAlive() && getCurrentLevel() != LEVEL_KIDS && score >= target) {
        settings->setCurrentTargetDistanceCollected();
        getGameScene()->showNextTargetDistanceAndRewardLabel(false, target);
    }

    if (scoreBefore < score) checkWhetherPlayerPassedFriendsScore(scoreBefore, score);
}

void GameEngine::stepWorldAndUpdateGameModel(float dt, bool lastStep) {
    GameEngineVariables& v = *variables_;
    // The order matters: objects and layers have to see the bodies and the camera where this step
    // has put them, and scrollLayers reads the camera's new location.
    stepWorld(dt);
    v.camera->update(dt);
    // Once per frame is enough for the generator, so it gets the time of the last step only.
    if (lastStep) v.levelGenerator->update(dt);
    updateObjects(dt);
    scrollLayers();
    v.meteorManager->update(dt);
    updateRumble(dt);
    v.swingBonusEngine->update(dt);
    v.coinValueManager->update(dt);
}

void GameEngine::stepWorld(float dt) {
    // The index is the level less LEVEL_1 and must stay within the six entries. On LEVEL_1, at a
    // debug ratio of 1, a step of 0.02 seconds moves the world by 0.0212.
    const float worldTime = DebugMenu::getBOX2D_SPEED_RATIO() * dt * LEVEL_WORLD_SPEED[getCurrentLevel() - LEVEL_1];
    getWorld()->Step(worldTime, kVelocityIterations - DebugMenu::getBOX2D_ITERS_AMOUNT(), kPositionIterations);

    // Step has returned and the world is unlocked. Work that calls whenWorldUnlocked in its turn
    // runs at once, so the list does not grow under this loop.
    for (const auto& work : variables_->workAfterStep) work();
    variables_->workAfterStep.clear();
}

// Box2D does not allow bodies to be created or destroyed during a step. Queued work runs after the
// step, so whatever it captures must live until then.
void GameEngine::whenWorldUnlocked(std::function<void()> work) {
    if (getWorld()->IsLocked()) {
        variables_->workAfterStep.push_back(std::move(work));
    } else {
        work();
    }
}

void GameEngine::scrollLayers() {
    const Camera* camera = getCamera();
    const engine::Vec2 view = camera->transformWithoutCameraTranslation(camera->getCameraLocation());
    // The layers move against the camera, which makes the camera seem to move. A parallax ratio of
    // 0.5 turns a view of 200 into a shift of -100 instead of -200.
    getGameScene()->getWorldLayer()->setPosition({-view.x, -view.y});

    for (int layer = 0; layer < GameScene::kParallaxLayerCount; ++layer) {
        if (const Background* tile = getBackgroundEngine()->getBackground(layer)) {
            const engine::Vec2 ratio = tile->getParallaxRatio();
            getGameScene()->getParallaxLayer(layer)->setPosition({-view.x * ratio.x, -view.y * ratio.y});
        }
    }
}

void GameEngine::rumbleScene(float seconds) {
    // Replaces the time left and does not add to it: a rumble of 1 second ends an earlier one that
    // had 3 to go.
    variables_->rumbleTime = seconds;
}

void GameEngine::updateRumble(float dt) {
    float& timeLeft = variables_->rumbleTime;
    if (timeLeft <= 0) return;
    timeLeft -= dt;

    const auto jolt = [this] { return static_cast<float>(getRandomEngine()->randomInt(-10, 9)); };
    // The last pass puts the scene back at its origin, or it would stay shifted by the final jolt.
    getGameScene()->setPosition(timeLeft > 0 ? engine::Vec2{jolt(), jolt()} : engine::Vec2{});
}

void GameEngine::updateBackgroundsAndCamera(float dt) {
    GameEngineVariables& v = *variables_;
    v.backgroundEngine->update();
    v.foregroundEngine->update();
    for (WaveNode& strip : v.waterWaves) strip.update(dt);
    v.weather->update(dt);
    v.splashes->update(dt);
}

void GameEngine::doSplashEffect(b2Vec2 point, float width, float strength) {
    variables_->splashes->start(point, width, strength, variables_->weather->getFrames());
}

const std::vector<GameObject*>& GameEngine::getObjects() const {
    return variables_->objects;
}

int GameEngine::getNextGameObjectId() {
    return variables_->nextObjectId++;
}

void GameEngine::addObject(GameObject* object) {
    GameEngineVariables& v = *variables_;
    // Filling a gap leaves the other indices unchanged, which updateObjects relies on while it
    // walks the list.
    if (v.freeSlots.empty()) {
        v.objects.push_back(object);
        return;
    }
    v.objects[v.freeSlots.back()] = object;
    v.freeSlots.pop_back();
}

// By index, because an update may add objects; those appended wait for the next pass.
void GameEngine::updateObjects(float dt) {
    GameEngineVariables& v = *variables_;
    for (std::size_t i = 0, count = v.objects.size(); i < count; ++i) {
        // Held in a local, because an object added during the update may make the vector move its
        // storage. One put into an empty slot further on still gets its update in this pass.
        GameObject* object = v.objects[i];
        if (!object) continue;
        object->update(dt);
        if (!object->isRemoved()) continue;
        // The slot is emptied and listed as free before the release, so the list no longer points
        // at the object when it lets go.
        v.objects[i] = nullptr;
        v.freeSlots.push_back(i);
        object->releaseObject();
    }
}

}  // namespace aiora
