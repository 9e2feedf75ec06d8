/*
 * Moves each hint from Pending through Showing to Done and holds the round meanwhile. Each frame
 * update() asks the tree, rock and miss hints in turn and stops at the first that holds the round;
 * handleTouch() offers a touch in the same order. The three share one label, and the rock hint
 * waits until the tree hint is Done. Tutorial mode, which is the intro step being Showing, runs
 * beside them and lends airbag rescues until its closing text has gone.
 */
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
#include "game/round/TutorialVariables.h"
#include "model/SettingsPlayer.h"
#include "ui/Localization.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;
using enum Tutorial::State;

namespace {

constexpr float kTutorialMetres = 400;
constexpr int kRescuesPerRound = 5;
constexpr int kMissGraceFrames = 3;
// How far past its anchor a swing is best let go.
constexpr float kReleaseDistance = 9;
// Of the view: the rock hint waits until the rock is this far from its edges.
constexpr float kRockMarginShare = 0.2f;
// Only flying rocks have a higher target priority.
constexpr int kBelowRockPriority = 45;

// Stopping the old countdown first gives a repeated call its full delay: called again 2 into the
// delay of 3, the caption goes at 5 and not at 3.
void hideSoon(BitmapLabel& caption) {
    caption.stopAllActions();
    caption.runAction(act::sequence({act::delay(3), act::hide()}));
}

}  // namespace

// The replay request counts only until a handler is constructed, because the constructor clears
// it.
bool TutorialHandler::introAndTutorialModeNeedsToBeShown(Settings* settings) {
    return settings->getShowTutorial(TUTORIAL_INTRO) || showTutorialTemporarily;
}

TutorialHandler::TutorialHandler(GameEngine* engine, int zOrder, LevelGenerator* generator)
    : engine_(engine), generator_(generator), vars_(std::make_unique<TutorialVariables>(*engine->getSettings())) {
    vars_->zOrder = zOrder;
    vars_->rockMarginX = kRockMarginShare * engine->getCamera()->getCameraSize().x;
    vars_->rockMarginY = kRockMarginShare * engine->getCamera()->getCameraSize().y;
    // Cleared only now, since TutorialVariables reads it while vars_ is built. A replay therefore
    // lasts for one handler.
    showTutorialTemporarily = false;

    vars_->hintLabel = addCaption(vars_->steps[TUTORIAL_TREE].text);
    if (vars_->steps[TUTORIAL_INTRO].state == Pending) startTutorialMode();
}

TutorialHandler::~TutorialHandler() = default;

// The caption comes back hidden and without a position, so placeCaption() has to run before it is
// shown.
BitmapLabel* TutorialHandler::addCaption(const std::string& text) {
    BitmapLabel* caption = BitmapLabel::create(text, PU::getDefaultFont());
    caption->setAlignment(TextAlignment::Centre);
    caption->setVisible(false);
    engine_->addChildNode(caption, vars_->zOrder);
    return caption;
}

void TutorialHandler::placeCaption(BitmapLabel& caption, float heightShare, float scale) const {
    const Size screen = engine_->getCamera()->getScreenSize();
    caption.setPosition(0.5f * screen.width, heightShare * screen.height);
    caption.setScale(engine_->getGameScene()->fontScale() * scale);
}

void TutorialHandler::startTutorialMode() {
    vars_->steps[TUTORIAL_INTRO].state = Showing;
    // The mode teaches the swing again even if the tree hint's own flag says that it has been
    // shown.
    vars_->steps[TUTORIAL_TREE].state = Pending;

    vars_->modeLabel = addCaption(Localization::getStr("tutorialmode"));
    placeCaption(*vars_->modeLabel, 1 / 1.07f, 0.25f);
    vars_->modeLabel->setColor({255, 255, 0});
    vars_->modeLabel->setVisible(true);

    vars_->crashLabel = addCaption(vars_->steps[TUTORIAL_CRASHING].text);
    placeCaption(*vars_->crashLabel, 0.25f, 0.45f);
}

bool TutorialHandler::isTutorialModeOn() const {
    return vars_->steps[TUTORIAL_INTRO].state == Showing;
}

void TutorialHandler::storeAsShown(TutorialId id) {
    engine_->getSettings()->setShowTutorial(id, false);
}

void TutorialHandler::showText(const std::string& text) {
    // The closing text's timer must not take a hint away while the round waits on it.
    vars_->hintLabel->stopAllActions();
    vars_->hintLabel->setString(text);
    placeCaption(*vars_->hintLabel, 1 / 1.5f, 0.5f);
    vars_->hintLabel->setVisible(true);
}

// Ends the step for this round only. Later rounds skip it only if storeAsShown() is called as
// well, which each hint does at its own moment.
void TutorialHandler::hideTutorial(Tutorial* step) {
    step->state = Done;
    vars_->hintLabel->setVisible(false);
}

// The steps keep their states, so this ends no hint, and updateTutorialMode() can bring the mode
// label back in the next frame. That label is null outside tutorial mode and once the ending has
// begun.
void TutorialHandler::hideTexts() {
    vars_->hintLabel->setVisible(false);
    if (vars_->modeLabel) vars_->modeLabel->setVisible(false);
}

bool TutorialHandler::update(float) {
    if (isTutorialModeOn()) updateTutorialMode();
    // The short circuit matters: while an earlier hint holds the round, the later ones are not
    // updated, so the grace frames after a miss do not run down either.
    return updateTreeHint() || updateRockHint() || updateMissHint();
}

void TutorialHandler::updateTutorialMode() {
    if (vars_->modeLabel) {
        const GameState state = engine_->getGameState();
        vars_->modeLabel->setVisible(state == GAME_STATE_WAITING || state == GAME_STATE_RUNNING);
    }
    // The ending takes two passes through here. The first frame beyond 400 m with no hint on
    // display starts the closing text; once its timer has hidden the label, the next pass finds
    // ending set and finishes the mode.
    if (engine_->getActualMetersReached() <= kTutorialMetres || vars_->hintLabel->isVisible()) return;
    if (vars_->ending) {
        vars_->ending = false;
        vars_->steps[TUTORIAL_INTRO].state = Done;
    } else {
        startEnding();
    }
}

// The intro step stays Showing while the closing text is up, so rescues still work until it has
// gone.
void TutorialHandler::startEnding() {
    vars_->ending = true;
    engine_->removeChildNode(vars_->modeLabel);
    vars_->modeLabel.reset();
    // Stored only here: a round that ends before 400 m leaves both flags as they were, and a
    // player who was due the tutorial gets it again.
    storeAsShown(TUTORIAL_TREE);
    storeAsShown(TUTORIAL_INTRO);
    engine_->getSettings()->getSettingsPlayer()->setHasPlayedTutorialAtLeastOnce(true, true);
    // showText() stops the label's actions, so the timer must be started after it.
    showText(Localization::getStr("tutorialgoodluck"));
    hideSoon(*vars_->hintLabel);
}

bool TutorialHandler::updateTreeHint() {
    Tutorial& step = vars_->steps[TUTORIAL_TREE];
    const Player* player = engine_->getPlayer();
    if (step.state == Showing) {
        // The frame that finds the rope gone still returns true, so the round stands still for
        // that one frame more.
        if (!player->getRope()) hideTutorial(&step);
        return true;
    }
    if (step.state != Pending) return false;

    // Tested before the swing: a player on the third rope, or 100 m out, has the hint dropped
    // without seeing it.
    if (engine_->getRopesUsed() > 2 || player->getPosition().x >= 100) {
        step.state = Done;
    } else if (hasSwungPastAnchor()) {
        step.state = Showing;
        showText(step.text);
    }
    return step.state == Showing;
}

// With the anchor at x = 20, the hint is due from x = 29 on, provided that the player still has a
// rope.
bool TutorialHandler::hasSwungPastAnchor() const {
    const Player* player = engine_->getPlayer();
    const GameObject* anchor = player->getRopeTargetCurrent();
    return anchor && player->getRope() && player->getPosition().x >= anchor->getPosition().x + kReleaseDistance;
}

bool TutorialHandler::updateRockHint() {
    if (vars_->steps[TUTORIAL_TREE].state != Done) return false;
    Tutorial& step = vars_->steps[TUTORIAL_ROCK];
    const bool canShoot = engine_->getPlayer()->canLaunchRope();
    if (step.state == Showing) {
        if (!canShoot) {
            hideTutorial(&step);
            engine_->hideArrow();
        }
        return true;
    }
    // isRockInReach() also proves that there is a last rock, which the arrow below relies on.
    if (step.state != Pending || !canShoot || engine_->ropesLeft() <= 0 || !isRockInReach()) return false;

    step.state = Showing;
    // Stored as soon as it shows, so the hint does not return in a later round even if this one
    // ends before the shot.
    storeAsShown(TUTORIAL_ROCK);
    showText(step.text);
    engine_->showArrowToPoint(generator_->getLastRock()->getPosition());
    return true;
}

// Well inside the view, still rising, and high enough to swing from.
bool TutorialHandler::isRockInReach() const {
    const GameObject* rock = generator_->getLastRock();
    // A rock at the top of its flight no longer counts. With the player at height 10, a rock at
    // 8.5 is high enough and one at 8 is not.
    return rock && rock->isInsideCameraArea(true, true, vars_->rockMarginX, vars_->rockMarginY) &&
           rock->getVelocity().y > 0.0001f && rock->getPosition().y > engine_->getPlayer()->getPosition().y - 2;
}

bool TutorialHandler::updateMissHint() {
    if (vars_->steps[TUTORIAL_MISS].state != Showing) return false;
    // After a miss three updates let the round run, counting 3, 2, 1, and from the fourth on it is
    // held until a touch dismisses the hint.
    if (missGraceFrames_ == 0) return true;
    --missGraceFrames_;
    return false;
}

bool TutorialHandler::handleTouch(const b2Vec2& point) {
    if (vars_->steps[TUTORIAL_TREE].state == Showing) {
        touchTreeHint();
        return true;
    }
    // The touch is used up even when it hits no rock, since the round is standing still.
    if (vars_->steps[TUTORIAL_ROCK].state == Showing) {
        touchRockHint(point);
        return true;
    }
    switch (vars_->steps[TUTORIAL_MISS].state) {
        case Pending: return showMissHintIfMissed(point);
        case Showing: return dismissMissHint();
        case Done: break;
    }
    return false;
}

void TutorialHandler::touchTreeHint() {
    hideTutorial(&vars_->steps[TUTORIAL_TREE]);
    engine_->getPlayer()->removeRope(true);
    engine_->startSecondTutorialTimer();
}

void TutorialHandler::touchRockHint(b2Vec2 point) {
    Player* player = engine_->getPlayer();
    const GameObject* target = player->testPlayerShootsRope(point, false, false, false);
    // A target of priority 45 or less leaves the hint up and the round held; 46 is enough to
    // launch.
    if (!target || target->getTargetPriority() <= kBelowRockPriority) return;
    hideTutorial(&vars_->steps[TUTORIAL_ROCK]);
    player->launchRope(point, false);
    engine_->hideArrow();
}

// The shot that brings the hint up is free: the test sends the rope, but takes none from the player.
bool TutorialHandler::showMissHintIfMissed(b2Vec2 point) {
    Player* player = engine_->getPlayer();
    if (!player->isAlive() || !player->canLaunchRope()) return false;
    // A hit leaves the step Pending for a later miss and lets the touch go on.
    if (player->testPlayerShootsRope(point, true, false, false)) return false;

    Tutorial& step = vars_->steps[TUTORIAL_MISS];
    step.state = Showing;
    missGraceFrames_ = kMissGraceFrames;
    // With 7 ropes left, "%d" becomes 7. This overwrites the placeholder in the step's text, which
    // is enough because the step leaves Pending here and is shown once per round.
    Localization::replaceAllInPlace(step.text, "%d", Localization::intToString(engine_->ropesLeft()));
    showText(step.text);
    engine_->getGameScene()->showRopeMissedArrow();
    return true;
}

bool TutorialHandler::dismissMissHint() {
    // The round still runs during the grace frames, so a quick second touch is passed on and
    // cannot dismiss a text that has only just appeared.
    if (missGraceFrames_ > 0) return false;
    hideTutorial(&vars_->steps[TUTORIAL_MISS]);
    storeAsShown(TUTORIAL_MISS);
    engine_->getGameScene()->hideRopeMissedArrow();
    return true;
}

bool TutorialHandler::useTutorialAirbagIfNeeded_OnDying() {
    Player* player = engine_->getPlayer();
    // The fifth rescue raises the count to 5, and the next fall is refused. The mode test also
    // guards crashLabel, which is null outside tutorial mode.
    if (!isTutorialModeOn() || engine_->ropesLeft() <= 0 || vars_->rescuesUsed >= kRescuesPerRound) return false;
    if (!AirBag::needsToBeUsed(player, true)) return false;

    ++vars_->rescuesUsed;
    // Reloaded before the attempt, so that a rescue does not depend on an airbag the player may
    // have used up.
    engine_->reloadAirbag();
    player->getAirBag()->tryToSavePlayer();
    vars_->crashLabel->setVisible(true);
    hideSoon(*vars_->crashLabel);
    return true;
}

}  // namespace aiora
