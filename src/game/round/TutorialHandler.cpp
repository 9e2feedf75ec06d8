#include "game/round/TutorialHandler.h"

#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "game/player/AirBag.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/round/LevelGenerator.h"
#include "model/SettingsPlayer.h"
#include "ui/Localization.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;
using enum Tutorial::State;

namespace {

// By TutorialId.
constexpr std::array<const char*, TUTORIAL_COUNT> kTextKeys{
    "tutorialtree", "tutorialrock", "tutorialmiss", "tutorialbonus", nullptr, "tutorialcrashing",
};

constexpr float kTutorialMetres = 400;
constexpr int kRescuesPerRound = 5;
constexpr int kMissGraceFrames = 3;
// How far past its anchor a swing is best let go.
constexpr float kReleaseDistance = 9;
// Only flying rocks have a higher target priority.
constexpr int kBelowRockPriority = 45;

void hideSoon(BitmapLabel& caption) {
    caption.stopAllActions();
    caption.runAction(act::sequence({act::delay(3), act::hide()}));
}

}  // namespace

bool TutorialHandler::introAndTutorialModeNeedsToBeShown(Settings* settings) {
    return settings->getShowTutorial(TUTORIAL_INTRO) || showTutorialTemporarily;
}

TutorialHandler::TutorialHandler(GameEngine* engine, int zOrder, LevelGenerator* generator)
    : engine_(engine), generator_(generator), zOrder_(zOrder) {
    for (int id = 0; id < TUTORIAL_COUNT; ++id) {
        const bool due = engine->getSettings()->getShowTutorial(id) || showTutorialTemporarily;
        steps_[id].state = due ? Pending : Done;
        if (kTextKeys[id]) steps_[id].text = Localization::getStr(kTextKeys[id]);
    }
    showTutorialTemporarily = false;

    hintLabel_ = addCaption(steps_[TUTORIAL_TREE].text);
    if (steps_[TUTORIAL_INTRO].state == Pending) startTutorialMode();
}

TutorialHandler::~TutorialHandler() = default;

BitmapLabel* TutorialHandler::addCaption(const std::string& text) {
    BitmapLabel* caption = BitmapLabel::create(text, PU::getDefaultFont());
    caption->setAlignment(TextAlignment::Centre);
    caption->setVisible(false);
    engine_->addChildNode(caption, zOrder_);
    return caption;
}

void TutorialHandler::placeCaption(BitmapLabel& caption, float heightShare, float scale) const {
    const Size screen = engine_->getCamera()->getScreenSize();
    caption.setPosition(0.5f * screen.width, heightShare * screen.height);
    caption.setScale(engine_->getGameScene()->fontScale() * scale);
}

void TutorialHandler::startTutorialMode() {
    steps_[TUTORIAL_INTRO].state = Showing;
    steps_[TUTORIAL_TREE].state = Pending;

    modeLabel_ = addCaption(Localization::getStr("tutorialmode"));
    placeCaption(*modeLabel_, 1 / 1.07f, 0.25f);
    modeLabel_->setColor({255, 255, 0});
    modeLabel_->setVisible(true);

    crashLabel_ = addCaption(steps_[TUTORIAL_CRASHING].text);
    placeCaption(*crashLabel_, 0.25f, 0.45f);
}

bool TutorialHandler::isTutorialModeOn() const { return steps_[TUTORIAL_INTRO].state == Showing; }

void TutorialHandler::storeAsShown(TutorialId id) { engine_->getSettings()->setShowTutorial(id, false); }

void TutorialHandler::showText(const std::string& text) {
    // The closing text's timer must not take a hint away while the round waits on it.
    hintLabel_->stopAllActions();
    hintLabel_->setString(text);
    placeCaption(*hintLabel_, 1 / 1.5f, 0.5f);
    hintLabel_->setVisible(true);
}

void TutorialHandler::hideTutorial(Tutorial* step) {
    step->state = Done;
    hintLabel_->setVisible(false);
}

void TutorialHandler::hideTexts() {
    hintLabel_->setVisible(false);
    if (modeLabel_) modeLabel_->setVisible(false);
}

bool TutorialHandler::update(float) {
    if (isTutorialModeOn()) updateTutorialMode();
    return updateTreeHint() || updateRockHint() || updateMissHint();
}

void TutorialHandler::updateTutorialMode() {
    if (modeLabel_) {
        const GameState state = engine_->getGameState();
        modeLabel_->setVisible(state == GAME_STATE_WAITING || state == GAME_STATE_RUNNING);
    }
    if (engine_->getActualMetersReached() <= kTutorialMetres || hintLabel_->isVisible()) return;
    if (ending_) {
        steps_[TUTORIAL_INTRO].state = Done;
    } else {
        startEnding();
    }
}

void TutorialHandler::startEnding() {
    ending_ = true;
    engine_->removeChildNode(modeLabel_);
    modeLabel_.reset();
    storeAsShown(TUTORIAL_TREE);
    storeAsShown(TUTORIAL_INTRO);
    engine_->getSettings()->getSettingsPlayer()->setHasPlayedTutorialAtLeastOnce(true, true);
    showText(Localization::getStr("tutorialgoodluck"));
    hideSoon(*hintLabel_);
}

bool TutorialHandler::updateTreeHint() {
    Tutorial& step = steps_[TUTORIAL_TREE];
    const Player* player = engine_->getPlayer();
    if (step.state == Showing) {
        if (!player->getRope()) hideTutorial(&step);
        return true;
    }
    if (step.state != Pending) return false;

    if (engine_->getRopesUsed() > 2 || player->getPosition().x >= 100) {
        step.state = Done;
    } else if (hasSwungPastAnchor()) {
        step.state = Showing;
        showText(step.text);
    }
    return step.state == Showing;
}

bool TutorialHandler::hasSwungPastAnchor() const {
    const Player* player = engine_->getPlayer();
    const GameObject* anchor = player->getRopeTargetCurrent();
    return anchor && player->getRope() && player->getPosition().x >= anchor->getPosition().x + kReleaseDistance;
}

bool TutorialHandler::updateRockHint() {
    if (steps_[TUTORIAL_TREE].state != Done) return false;
    Tutorial& step = steps_[TUTORIAL_ROCK];
    const bool canShoot = engine_->getPlayer()->canLaunchRope();
    if (step.state == Showing) {
        if (!canShoot) {
            hideTutorial(&step);
            engine_->hideArrow();
        }
        return true;
    }
    if (step.state != Pending || !canShoot || engine_->ropesLeft() <= 0 || !isRockInReach()) return false;

    step.state = Showing;
    storeAsShown(TUTORIAL_ROCK);
    showText(step.text);
    engine_->showArrowToPoint(generator_->getLastRock()->getPosition());
    return true;
}

// Well inside the view, still rising, and high enough to swing from.
bool TutorialHandler::isRockInReach() const {
    const GameObject* rock = generator_->getLastRock();
    const b2Vec2 margin = 0.2f * engine_->getCamera()->getCameraSize();
    return rock && rock->isInsideCameraArea(true, true, margin.x, margin.y) && rock->getVelocity().y > 0.0001f &&
           rock->getPosition().y > engine_->getPlayer()->getPosition().y - 2;
}

bool TutorialHandler::updateMissHint() {
    if (steps_[TUTORIAL_MISS].state != Showing) return false;
    if (missGraceFrames_ == 0) return true;
    --missGraceFrames_;
    return false;
}

bool TutorialHandler::handleTouch(const b2Vec2& point) {
    if (steps_[TUTORIAL_TREE].state == Showing) {
        touchTreeHint();
        return true;
    }
    if (steps_[TUTORIAL_ROCK].state == Showing) {
        touchRockHint(point);
        return true;
    }
    switch (steps_[TUTORIAL_MISS].state) {
        case Pending: return showMissHintIfMissed(point);
        case Showing: return dismissMissHint();
        case Done: break;
    }
    return false;
}

void TutorialHandler::touchTreeHint() {
    hideTutorial(&steps_[TUTORIAL_TREE]);
    engine_->getPlayer()->removeRope(true);
    engine_->startSecondTutorialTimer();
}

void TutorialHandler::touchRockHint(b2Vec2 point) {
    Player* player = engine_->getPlayer();
    const GameObject* target = player->testPlayerShootsRope(point, false, false, false);
    if (!target || target->getTargetPriority() <= kBelowRockPriority) return;
    hideTutorial(&steps_[TUTORIAL_ROCK]);
    player->launchRope(point, false);
    engine_->hideArrow();
}

// The shot that brings the hint up is free: the test sends the rope, but takes none from the player.
bool TutorialHandler::showMissHintIfMissed(b2Vec2 point) {
    Player* player = engine_->getPlayer();
    if (!player->isAlive() || !player->canLaunchRope()) return false;
    if (player->testPlayerShootsRope(point, true, false, false)) return false;

    Tutorial& step = steps_[TUTORIAL_MISS];
    step.state = Showing;
    missGraceFrames_ = kMissGraceFrames;
    Localization::replaceAllInPlace(step.text, "%d", Localization::intToString(engine_->ropesLeft()));
    showText(step.text);
    engine_->getGameScene()->showRopeMissedArrow();
    return true;
}

bool TutorialHandler::dismissMissHint() {
    if (missGraceFrames_ > 0) return false;
    hideTutorial(&steps_[TUTORIAL_MISS]);
    storeAsShown(TUTORIAL_MISS);
    engine_->getGameScene()->hideRopeMissedArrow();
    return true;
}

bool TutorialHandler::useTutorialAirbagIfNeeded_OnDying() {
    Player* player = engine_->getPlayer();
    if (!isTutorialModeOn() || engine_->ropesLeft() <= 0 || rescuesUsed_ >= kRescuesPerRound) return false;
    if (!AirBag::needsToBeUsed(player, true)) return false;

    ++rescuesUsed_;
    engine_->reloadAirbag();
    player->getAirBag()->tryToSavePlayer();
    crashLabel_->setVisible(true);
    hideSoon(*crashLabel_);
    return true;
}

}  // namespace aiora
