/*
 * Turns touches into launches and rope shots, puts up the prompts that ask for them, and hands
 * physics contacts to the game objects involved. A touch takes one path, chosen by the phase of
 * the round: camera intro, wait for the first shot, flight, or standing at the start. The prompt
 * label and arrow are shared with the update step, which makes the label visible and starts the
 * wait for the first shot when its timer runs out.
 */
#include <box2d/b2_contact.h>

#include <algorithm>

#include "app/Settings.h"
#include "game/hud/HudMotion.h"
#include "game/player/Player.h"
#include "game/round/GameCamera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameEngineVariables.h"
#include "game/round/GameScene.h"
#include "game/round/TutorialHandler.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "ui/Localization.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

namespace {

constexpr int kPromptZ = 100;
constexpr float kSecondsToFirstShot = 1.5f;

struct Prompt {
    const char* textKey;
    float heightShare;
    float scale;
};

constexpr Prompt kLaunchPrompt{"taptolaunch", 0.7f, 0.65f};
constexpr Prompt kRocketPrompt{"taptolaunchrocket", 0.7f, 0.65f};
constexpr Prompt kFirstShotPrompt{"taptolaunch2", 0.75f, 0.6f};

// Level 0 gives ROCKET_1 and each level moves one type on. A result outside the range, below as
// well as above, becomes ROCKET_6, so the cast cannot yield an unknown type.
RocketType startRocketFor(int boostLevel) {
    const int type = ROCKET_1 + boostLevel;
    return type >= ROCKET_1 && type < ROCKET_6 ? static_cast<RocketType>(type) : ROCKET_6;
}

}  // namespace

void GameEngine::touchEvent(const Touch& touch) {
    GameEngineVariables& v = *variables_;
    // Counted before the pause check, because touchEnded counts down in a pause too; otherwise a
    // finger put down during a pause and lifted after it would upset the count.
    ++v.touchesDown;
    if (v.paused) return;

    const b2Vec2 point = v.camera->transformInverse(touch.locationInView);
    // During the intro a touch only skips the camera movement; it takes another touch to launch.
    if (v.cameraIntro) {
        v.camera->forceSkipCameraMovement();
    } else if (v.waitingForFirstShot && !v.player->getRope()) {
        // The first shot goes straight to the player without asking the tutorial handler, and
        // ending the wait lets the frozen world move again.
        v.player->launchRope(point, true);
        endWaitForFirstShot();
    } else if (v.player->isLaunched()) {
        shootAt(point);
    } else if (v.tutorialText && v.tutorialText->isVisible()) {
        // A touch counts as a launch only once the prompt can be seen. Before that it is dropped.
        launchAt(point);
    }
}

void GameEngine::touchEnded(const Touch&) {
    // Ends can outnumber begins, since the scene keeps a tap that buys ropes to itself but still
    // reports its end. Without the floor the count would fall to -1 and the next finger would go
    // unnoticed.
    variables_->touchesDown = std::max(0, variables_->touchesDown - 1);
}

bool GameEngine::isUserTouchingScreen() const {
    return variables_->touchesDown > 0;
}

void GameEngine::launchAt(b2Vec2 point) {
    if (isRocketEnabledAtStart()) {
        const ShopItem* boost = getSettings()->getSettingsPlayer()->getShopItem(SHOPITEM_START_BOOST);
        getPlayer()->startRocket(startRocketFor(boost->getItemLevel()));
    } else {
        getPlayer()->launch(point);
    }
    // The prompt stays if the player did not take off, so that the next touch can still launch.
    if (getPlayer()->isLaunched()) removePrompt();
}

void GameEngine::shootAt(b2Vec2 point) {
    // A touch that the tutorial handler takes for itself shoots no rope and leaves the timer
    // running.
    if (getTutorialHandler()->handleTouch(point)) return;
    getPlayer()->launchRope(point, false);
    // A player who shoots unasked needs no prompt.
    variables_->secondTutorialTimer = GameEngineVariables::kNotRunning;
    if (variables_->waitingForFirstShot) endWaitForFirstShot();
}

void GameEngine::startSecondTutorialTimer() {
    variables_->secondTutorialTimer = kSecondsToFirstShot;
}

void GameEngine::endWaitForFirstShot() {
    variables_->waitingForFirstShot = false;
    removePrompt();
}

// Builds the prompt hidden. For a launch, update shows it on a later frame; for the first shot,
// the timer code shows it right after this call, because update then returns early while the
// player flies.
void GameEngine::cameraFinishedTutorial(bool second) {
    GameEngineVariables& v = *variables_;
    const Size screen = v.camera->getScreenSize();
    const Prompt& prompt = second ? kFirstShotPrompt : v.rocketAtStart ? kRocketPrompt : kLaunchPrompt;

    // The old label must leave the scene before the reference to it is overwritten, or nothing
    // could remove it later.
    hideTutorialText();
    v.tutorialText = BitmapLabel::create(Localization::getStr(prompt.textKey), PU::getDefaultFont());
    v.tutorialText->setAlignment(TextAlignment::Centre);
    v.tutorialText->setPosition(0.5f * screen.width, prompt.heightShare * screen.height);
    v.tutorialText->setScale(v.gameScene->fontScale() * prompt.scale);
    v.tutorialText->setVisible(false);
    addChildNode(v.tutorialText, kPromptZ);
    showArrowAt({0.5f * screen.width, 0.45f * screen.height});

    if (!second && v.level != LEVEL_KIDS) v.gameScene->showNextTargetDistanceAndRewardLabel(false, -1);
    // From here on touches reach the launch branch and update treats the player as waiting at the
    // start.
    v.cameraIntro = false;
}

void GameEngine::showPrompt() {
    if (variables_->tutorialText) variables_->tutorialText->setVisible(true);
}

void GameEngine::removePrompt() {
    hideTutorialText();
    hideArrow();
}

void GameEngine::showArrowToPoint(b2Vec2 point) {
    // The arrow stands left of its target by 15 percent of the screen, 120 units on a screen 800
    // wide.
    showArrowAt(getCamera()->transform(point) - Vec2(0.15f * getCamera()->getScreenSize().width, 0));
}

void GameEngine::showArrowAt(Vec2 position) {
    hideArrow();
    Sprite* arrow = Sprite::create("tutorial_arrow.png");
    arrow->setPosition(position);
    arrow->setScale(getGameScene()->uiScale() * 0.3f);
    arrow->runAction(nudgeForever(0.04f * getCamera()->getScreenSize().width));
    addChildNode(arrow, kPromptZ);
    variables_->tutorialArrow = arrow;
}

void GameEngine::hideArrow() {
    removeChildNode(variables_->tutorialArrow);
    variables_->tutorialArrow.reset();
}

void GameEngine::hideTutorialText() {
    removeChildNode(variables_->tutorialText);
    variables_->tutorialText.reset();
}

void GameEngine::hideTutorialTexts() {
    getTutorialHandler()->hideTexts();
}

void GameEngine::contactEvent(b2Contact* contact, bool touching) {
    // Only the beginning of a contact is passed on. Both sides are told, and a fixture without a
    // game object is skipped.
    if (!touching) return;
    for (GameObject* object : {GameObject::of(contact->GetFixtureA()), GameObject::of(contact->GetFixtureB())}) {
        if (object) object->contactEvent(contact, true);
    }
}

// Box2D calls this from inside Step, while the world is locked. An object that wants to create or
// destroy bodies in response has to go through whenWorldUnlocked.
void GameEngine::preSolveContact(b2Contact* contact) {
    for (GameObject* object : {GameObject::of(contact->GetFixtureA()), GameObject::of(contact->GetFixtureB())}) {
        if (object) object->preSolveContact(contact);
    }
}

}  // namespace aiora
