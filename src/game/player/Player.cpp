/*
 * Runs the player's life in a round, from building the torso, limbs, air bags, glider and pet to
 * the launch, the flight and the death. Before the launch die has no effect. Afterwards update
 * first drops a rope that was given up, then advances timers, pet, air bag, limbs and rope, and
 * applies drag before it handles a rocket. Deaths come from contacts or from update and meet in
 * endLife, which also serves a round that ends by reaching the next level.
 */
#include "game/player/Player.h"

#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "game/player/ActiveRocket.h"
#include "game/player/AirBag.h"
#include "game/player/CharacterCreator.h"
#include "game/player/PetInGame.h"
#include "game/player/PlayerLimb.h"
#include "game/player/ShootingRope.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "model/Character.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "ui/Audio.h"

namespace aiora {
namespace {

constexpr int kTorsoZ = 6;
constexpr float kStandardMass = 0.085f;
constexpr float kAirDrag = 0.00002f;

constexpr float kSplashWidth = 4;
constexpr float kSplashPerSpeed = 0.05f;
constexpr float kSplashGap = 0.4f;
// A splash counts as survived once the player has lived this much longer.
constexpr float kSplashSurvivedAfter = 1.5f;
constexpr float kCoinStreakGap = 1.5f;

}  // namespace

Player::Player(GameEngine* engine) : RopeObject(engine), shootingRope_(std::make_unique<ShootingRope>(engine)) {}

// Defaulted here, where the classes behind the unique_ptr members are complete, as deleting them
// requires.
Player::~Player() = default;

void Player::init(b2Vec2 position) {
    // The ragdoll comes first, because the pet asks for the rope hand's location when it is
    // placed.
    initRagdoll(position);
    initAirbags();
    initGlider();
    if (engine_->getSettings()->hasPet()) {
        pet_ = std::make_unique<PetInGame>(engine_, this);
        pet_->init();
    }
}

void Player::initRagdoll(b2Vec2 position) {
    CharacterCreator creator(engine_->getCharacter());
    heightRatio_ = creator.getHeightRatio();
    weightMultiplier_ = CharacterCreator::getConstantWeightMultiplier();

    // A tall character starts higher, to keep its feet on the arch, and a small one lower, not to stand in the air.
    const b2Vec2 halfSize = creator.getTorsoScale();
    // At most one of the two terms is above zero. A size of 2.1 has a height ratio of 1.5 and a
    // half height of 1.05, which lifts it by 1.05 * 0.5 * 1.5, about 0.79; the drop applies only
    // to ratios below 1.
    position.y += std::max(0.0f, (halfSize.y * heightRatio_ - halfSize.y) * 1.5f) - creator.getStartDrop();
    // The torso must be in the world before createCharacter, which joins the limbs to it.
    GameObject::init(5, position, halfSize, b2_dynamicBody, creator.getTorsoTex(), kTorsoZ,
                     {creator.getDensity(), CharacterCreator::getFriction(), CharacterCreator::getRestitution()});
    shootingRope_->initRopeIfNeeded();

    CharacterCreator::Ragdoll ragdoll = creator.createCharacter(position, this, engine_);
    limbs_ = std::move(ragdoll.limbs);
    ropeHand_ = ragdoll.rightArm;
    otherHand_ = ragdoll.leftArm;
    gliderLimb_ = ragdoll.head;

    // Box2D gives static bodies no mass, so the head and legs, static until the launch, add
    // nothing to this sum. Measured after the launch, the ratio would come out higher.
    float mass = body_->GetMass();
    for (const auto& limb : limbs_) mass += limb->getBody()->GetMass();
    massRatio_ = mass / kStandardMass;
}

b2Body* Player::getRopeBody() const {
    return ropeHand_->getBody();
}

b2Body* Player::getRopeBodyOther() const {
    return otherHand_->getBody();
}

b2Vec2 Player::getRopeLocation() const {
    // The point is fixed in the arm's own coordinates, 0.4 from its centre, and so turns with the
    // arm.
    return getRopeBody()->GetWorldPoint({0.4f, 0});
}

void Player::setVelocityToBodyAndLimbs(b2Vec2 velocity) {
    body_->SetLinearVelocity(velocity);
    for (const auto& limb : limbs_) limb->getBody()->SetLinearVelocity(velocity);
}

void Player::setVelocityAngularToBodyAndLimbs(float velocity) {
    body_->SetAngularVelocity(velocity);
    for (const auto& limb : limbs_) limb->getBody()->SetAngularVelocity(velocity);
}

void Player::setPlayerVisible(bool visible) {
    sprite_->setVisible(visible);
    for (const auto& limb : limbs_) limb->setVisible(visible);
    // Showing the player again must not bring out a glider that is not in use.
    gliderSprite_->setVisible(visible && gliderOn_);
}

void Player::push(b2Vec2 force) {
    body_->ApplyForce(force, getPosition(), true);
}

void Player::launch(b2Vec2 touch) {
    // A touch that shoots no rope leaves the player standing, with no life or money spent.
    if (!testPlayerShootsRope(touch, true, true, false)) return;
    // The limbs are freed before the impulse, since static ones would hold the torso back through
    // their joints. The guard also keeps a later call from charging for the round again.
    if (!launched_) enablePlayerLimbsInLaunch();
    const float forward = 10 * RandomEngine::randomFloatS(0.1f, 0.15f);
    const float up = 0.5f * RandomEngine::randomFloatS(0.1f, 0.2f);
    body_->ApplyLinearImpulse({forward, up}, getPosition(), true);
}

void Player::enablePlayerLimbsInLaunch() {
    launched_ = true;

    SettingsPlayer* progress = engine_->getSettings()->getSettingsPlayer();
    const bool firstLesson = engine_->isTutorialModeOn() && !progress->getHasPlayedTutorialAtLeastOnce();
    // Kids mode and the very first tutorial cost no life.
    if (!engine_->isKidsModeEnabled() && !firstLesson) progress->getLivesHandler()->decreaseLife();
    progress->decreaseMoneyForEnabledConsumables();
    progress->setConsumableItemsIncludedInCoinsHAX(false);

    for (const auto& limb : limbs_) limb->getBody()->SetType(b2_dynamicBody);
}

void Player::update(float dt) {
    GameObject::update(dt);
    // The flag lets a rope be given up at a moment when Box2D permits no body or joint to be
    // destroyed, such as inside a contact callback.
    if (dropRopeNextStep_) {
        removeRope(false);
        dropRopeNextStep_ = false;
    }
    updateTimers(dt);
    if (pet_) pet_->update(dt);

    // This counts upwards from zero, and a rocket holds it there.
    ropeCooldown_ = rocket_ ? 0 : ropeCooldown_ + dt;
    if (!rocket_) updateAirbag(dt);
    for (const auto& limb : limbs_) limb->update(dt);
    updateRopeIfExists(dt);
    applyAirDrag(dt);

    if (rocket_) {
        updateRocket(dt);
    } else if (!rope_) {
        cheerIfSoaring();
    }
    if (getPosition().x < 0) die();
    // endLife leaves the rope in place, so it is removed here, whether the death came from a
    // contact or from the check above.
    if (!alive_ && rope_) removeRope(false);
}

void Player::updateTimers(float dt) {
    timeSinceSplash_ += dt;
    if (splashSoundTimer_ > 0) splashSoundTimer_ -= dt;
    // Each new splash restarts the wait. Splashes at 0, 1 and 2 s therefore count as one, at about
    // 3.5 s, if the player is still alive.
    if (!splashCounted_ && alive_ && timeSinceSplash_ > kSplashSurvivedAfter) {
        splashCounted_ = true;
        ++timesSplashedWater_;
    }

    creakTimer_ += dt;
    coinSoundTimer_ += dt;
    if (coinSoundTimer_ >= kCoinStreakGap) coinStreak_ = 0;
    woohooCooldown_ -= dt;
    voiceCooldown_ -= dt;
}

void Player::applyAirDrag(float dt) {
    const b2Vec2 velocity = getVelocity();
    // The force grows with the cube of the speed: at 60 updates a second it is 0.16 at speed 20
    // and 1.28 at speed 40.
    const b2Vec2 drag = -kAirDrag * velocity.LengthSquared() * (dt * 60) * velocity;
    if (gliderOn_) {
        push(drag);
        updateGlider(dt, drag);
    } else if (rocket_) {
        push(0.5f * drag);
    } else if (!isAirbagBoosting()) {
        // While the air bag is boosting there is no drag, so the throw keeps its full speed.
        push(drag);
    }
}

void Player::contactEvent(b2Fixture* other) {
    const GameObject* object = of(other);
    if (object && object->getKillsOnContact()) die();
}

void Player::splashWater(PlayerLimb* limb) {
    // Several limbs can hit the water almost together; the gap makes one splash of them.
    if (timeSinceSplash_ < kSplashGap || !alive_) return;
    engine_->doSplashEffect(limb->getPosition(), kSplashWidth, kSplashPerSpeed * limb->getVelocity().Length());
    timeSinceSplash_ = 0;
    splashCounted_ = false;
    if (splashSoundTimer_ <= 0) {
        splashSoundTimer_ = 2;
        engine_->getAudio()->playSound(SOUND_VIISTAA_VETTA);
    }
}

void Player::die() {
    // The air bag is asked last, so it is not called on when the death would be ignored anyway.
    if (!alive_ || !launched_ || rocket_ || checkAirBagUsageInDie()) return;
    // Higher up there is no water to splash, as when the player dies by going back past the start.
    if (getPosition().y < 2) {
        engine_->doSplashEffect(getPosition(), kSplashWidth, kSplashPerSpeed * getVelocity().Length());
    }
    endLife();
    engine_->getCharacter()->playDieSound();
}

void Player::forceEndGame_NextLevelReached() {
    endLife();
}

void Player::endLife() {
    alive_ = false;
    // A death left of the start counts as distance 0. The value is set before gameOver, so it is
    // final by the time that runs.
    distanceAtDeath_ = std::max(0.0f, getPosition().x);
    engine_->gameOver();
    engine_->getSwingEngine()->playerStartsHanging();
    setPlayerVisible(false);
}

void Player::clearTaskCounters() {
    timesSplashedWater_ = 0;
    rocketsUsed_ = 0;
}

void Player::coinCollectedPlaySound() {
    ++coinStreak_;
    coinSoundTimer_ = 0;
    // The first coin of a streak gives 1, each further one adds 0.025, and the 41st reaches the
    // cap of 2. A gap of 1.5 s starts over.
    engine_->getAudio()->playSound(SOUND_COIN, 1, std::min(2.0f, 0.975f + 0.025f * static_cast<float>(coinStreak_)));
}

void Player::playSwingBonusSound() {
    // The cooldown is shared with the cheer, so that the two voices do not run into each other.
    if (voiceCooldown_ >= 0) return;
    voiceCooldown_ = kVoiceGap;
    engine_->getCharacter()->playSwingBonusSound();
}

void Player::cheerIfSoaring() {
    const b2Vec2 velocity = getVelocity();
    const bool soaring = velocity.y > 0 && velocity.x > 15 && getPosition().y > 70;
    if (!soaring || woohooCooldown_ >= 0 || voiceCooldown_ >= 0) return;
    // The cheer waits 40 s before it can sound again, but blocks other voice lines for only 5 s.
    woohooCooldown_ = 40;
    voiceCooldown_ = 5;
    engine_->getCharacter()->playWoohoo();
}

}  // namespace aiora
