/*
 * Runs the player's rocket, glider and airbag, and settles which of them may work together.
 * Starting a rocket closes the glider, a running rocket removes the rope at each update, and
 * opening the glider removes the rope too. The glider spends one store of time, which closing it
 * does not refill. An airbag lasts from enableAirBag until updateAirbag finds it finished. When
 * the player is dying without one, the tutorial and then the offer state decide what happens.
 */
#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "game/player/ActiveRocket.h"
#include "game/player/AirBag.h"
#include "game/player/GliderHelper.h"
#include "game/player/Player.h"
#include "game/player/PlayerLimb.h"
#include "game/player/ShootingRope.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/round/TutorialHandler.h"
#include "model/SettingsPlayer.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kGliderZ = 6;
constexpr float kSmallestGliderWidth = 3.5f;
constexpr int kAirbagZ = 10;
constexpr int kKidsModeAirbags = 10;

// A continue is offered only to a practised player, and only for a round worth saving.
constexpr int kOfferMinScore = 3000;
constexpr float kOfferMinShareOfBest = 0.6f;

}  // namespace

void Player::startRocket(RocketType type) {
    if (!rocket_) rocket_ = std::make_unique<ActiveRocket>();
    if (gliderOn_) toggleFlyer();
    if (!launched_) enablePlayerLimbsInLaunch();
    // The first rocket of a run counts as 0 in a row; one added while it still burns makes 1, the
    // next 2.
    const bool wasRunning = rocket_->startRocket_OrAddToExisting(engine_, type);
    rocketsInARow_ = wasRunning ? rocketsInARow_ + 1 : 0;
    ++rocketsUsed_;
    engine_->getSettings()->getSettingsPlayer()->increaseAmountOfThingsCollected_DontSave(0, 0, 1);
}

void Player::updateRocket(float dt) {
    // The rope goes without the boost of a release. This comes before the reset below because
    // removeRope reports a flight to the swing engine only while no rocket is set.
    removeRope(false);
    shootingRope_->hide();
    rocket_->update(dt);
    if (rocket_->isFinished()) rocket_.reset();
}

void Player::initGlider() {
    gliderLevel_ = static_cast<float>(GliderHelper::getGliderLevel());
    gliderTimeLeft_ = gliderTimeTotal_ = engine_->getSettings()->getSettingsPlayer()->getFlyerTimeInSeconds();

    const float ratio = GliderHelper::getGliderScaleRatio();
    gliderSprite_ = Sprite::create(GliderHelper::getGliderTexture());
    gliderSprite_->setVisible(false);
    // The camera scale turns world lengths into screen lengths, so the glider is 3.5 times its
    // ratio wide in the world.
    gliderSprite_->setScale(camera().getScale() / gliderSprite_->getContentSize().width * kSmallestGliderWidth * ratio);
    engine_->addChildNode(gliderSprite_, kGliderZ);

    // A larger glider sits further back and, for its size, lower.
    const Size shown = gliderSprite_->getContentSize() * gliderSprite_->getScale();
    const float smallest = GliderHelper::getGliderScaleRatio(0);
    const float largest = GliderHelper::getGliderScaleRatio(GliderHelper::kTopLevel);
    // If the ratios ran from 1 to 2, the smallest glider would sit straight above at 0.65 of its
    // height, and the largest 0.125 of its width back at 0.45 of its height.
    gliderOffset_ = {-shown.width * 0.25f * (ratio - smallest) / largest,
                     shown.height * (0.45f + 0.4f * (largest - ratio) / largest)};
}

void Player::toggleFlyer() {
    const bool wasOpen = gliderOn_;
    // An open glider closes whatever else holds; a closed one opens only without a rocket and with
    // time left. A refused opening changes nothing and just plays a sound.
    gliderOn_ = !wasOpen && !rocket_ && gliderTimeLeft_ > 0;
    gliderSprite_->setVisible(gliderOn_ && alive_);

    if (gliderOn_) {
        gliderSprite_->setPosition(sprite_->getPosition() + gliderOffset_);
        // Removing the rope may tell the swing engine that a flight starts, so the report of
        // hanging has to follow it.
        removeRope(false);
        engine_->getSwingEngine()->playerStartsHanging();
        engine_->getAudio()->playSound(SOUND_LIIDIN_AUKI);
    } else if (wasOpen) {
        engine_->getSwingEngine()->playerStartsFlying();
        engine_->getAudio()->playSound(SOUND_LIIDIN_SULKEUTUU2);
    } else {
        engine_->getAudio()->playSound(SOUND_KYSYMYS);
    }
}

void Player::updateGlider(float dt, b2Vec2 drag) {
    gliderTimeLeft_ -= dt;
    engine_->getGameScene()->setFlyerTimerPercentage(gliderTimeLeft_ / gliderTimeTotal_);

    const b2Vec2 velocity = getVelocity();
    b2Vec2 force(drag.x * 0.5f, drag.y);
    if (gliderTimeLeft_ > 0) {
        gliderSprite_->setPosition(sprite_->getPosition() + gliderOffset_);
        force = {(drag.x + 3) * 0.5f, -velocity.y * 0.5f + 1.5f};
    } else {
        // With no time left the toggle can only close the glider, not open it again.
        toggleFlyer();
    }
    // These replace the forces chosen above. At level 2, moving right and falling at 4, the limb
    // gets 2 * 0.5 + 2 = 3 forwards and 4 * 0.5 + 1.5 = 3.5 upwards.
    if (velocity.x > 0) force.x = gliderLevel_ * 0.5f + 2;
    if (velocity.y > 0) force.y = gliderLevel_ * 0.2f + 3;
    gliderLimb_->getBody()->ApplyForceToCenter(force, true);
}

void Player::initAirbags() {
    if (engine_->isKidsModeEnabled()) {
        airbagsLeft_ = kKidsModeAirbags;
    } else if (engine_->isAirbagEnabledAtStart()) {
        airbagsLeft_ = 1;
    }
    if (airbagsLeft_ > 0) enableAirBag(getPosition());
}

void Player::enableAirBag(b2Vec2 position) {
    airbagOfferState_ = AirbagOffer::None;
    airbag_ = std::make_unique<AirBag>(engine_, this);
    airbag_->init(position, {2.2f, 2.2f}, "bounce.png", kAirbagZ);
}

void Player::updateAirbag(float dt) {
    if (!airbag_) {
        // Asked again at each update until a bag is there.
        if (airbagsLeft_ > 0) engine_->reloadAirbag();
        return;
    }
    airbag_->update(dt);
    if (!airbag_->isFinished()) return;
    // Declined rules out a later offer, since an offer needs the state None.
    airbagOfferState_ = engine_->getCurrentLevel() == LEVEL_KIDS ? AirbagOffer::Declined : AirbagOffer::None;
    ++airbagsUsed_;
    --airbagsLeft_;
    airbag_.reset();
}

bool Player::isAirbagBoosting() const {
    return airbag_ && airbag_->isBuffingPlayer();
}

bool Player::checkAirBagUsageInDie() {
    if (airbag_) {
        airbagOfferState_ = AirbagOffer::None;
        airbag_->tryToSavePlayer();
        return airbag_->isBuffingPlayer();
    }
    TutorialHandler* tutorial = engine_->getTutorialHandler();
    // The order matters: a tutorial airbag keeps the dialog from opening. The last test covers a
    // dialog that is already up, for which the call before it returns false.
    return (tutorial && tutorial->useTutorialAirbagIfNeeded_OnDying()) || checkIfAirbagNeedsToBeOffered(true) ||
           airbagOfferState_ == AirbagOffer::Showing;
}

bool Player::checkIfAirbagNeedsToBeOffered(bool force) {
    if (airbagOfferState_ != AirbagOffer::None || !AirBag::needsToBeUsed(this, force)) return false;
    if (!engine_->allowsOffers()) return false;

    const int score = engine_->getScore();
    const int best = engine_->getSettings()->getSettingsPlayer()->getCurrentBestScoreForCurrentLevel();
    // Both limits must be met: a best of 10000 asks for 6000 points, while a best of 4000 still
    // asks for 3000, not 2400.
    if (score < kOfferMinScore || static_cast<float>(score) < kOfferMinShareOfBest * static_cast<float>(best))
        return false;

    airbagOfferState_ = AirbagOffer::Showing;
    engine_->showBuyAirbagDialog(airbagsUsed_);
    return true;
}

}  // namespace aiora
