/*
 * Turns a body plan into limbs jointed to a torso that the player has already made. The caller
 * first asks for the torso's size, picture, density and starting height, creates that body, and
 * then calls createCharacter with the same position, from which the limbs and their joints are
 * placed. Each limb goes through createLimb, which makes the body, turns it if it should hang, and
 * only then joins it to the torso. Sizes in the plan's units are multiplied by the character's
 * size, while offsets and anchors are used as they stand.
 */
#include "game/player/CharacterCreator.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "game/player/BodyPlan.h"
#include "game/player/Player.h"
#include "game/player/PlayerLimb.h"
#include "game/round/DebugMenu.h"
#include "game/round/GameEngine.h"
#include "model/Character.h"

namespace aiora {

// The differences between one limb and another, read by createLimb. The members are set by
// designated initializers, which C++ accepts only in the order of declaration, so reordering them
// breaks the callers.
struct LimbKind {
    std::string picture;
    engine::Vec2 halfSize;  // times the character's size
    int z;
    float densityShare = 0.05f;
    bool vital = false;
    // Hangs free while the character waits for the launch.
    bool dangles = false;
    // Starts straight below its joint, where it is at rest: a free arm put out level would swing on and on.
    bool startsHanging = false;
};

namespace {

constexpr engine::Vec2 kArmSize{0.5f, 0.2f};
constexpr engine::Vec2 kLegSize{0.2f, 0.5f};
constexpr int kHandZ = 8;

b2RevoluteJointDef limitedJoint(float lower, float upper) {
    b2RevoluteJointDef joint;
    joint.enableLimit = true;
    joint.lowerAngle = lower;
    joint.upperAngle = upper;
    return joint;
}

// A motor at rest holds the joint against small torques.
b2RevoluteJointDef stiffJoint(float lower, float upper) {
    b2RevoluteJointDef joint = limitedJoint(lower, upper);
    joint.enableMotor = true;
    joint.maxMotorTorque = 0.1f;
    return joint;
}

b2RevoluteJointDef createHeadJoint() {
    return limitedJoint(-0.5f, 0.5f);
}

b2RevoluteJointDef createArmJoint(std::optional<float> limit) {
    // Without a limit the arm gets a plain revolute joint and may turn full circle.
    return limit ? limitedJoint(-*limit, *limit) : b2RevoluteJointDef();
}

b2RevoluteJointDef createLegJoint(std::optional<float> limit = {}) {
    // A plan without a limit of its own lets the leg swing 90 degrees to either side.
    const float angle = limit.value_or(engine::kPi / 2);
    return stiffJoint(-angle, angle);
}

// How far below the torso's centre the lowest foot ends.
float feetDepth(const BodyPlan& plan) {
    // Depth counts downwards as positive. With a size of 1.4 and a leg centred 0.9 below the
    // torso's centre, the foot ends at 0.7 + 0.9 = 1.6.
    float depth = 0;
    for (const auto& leg : {plan.leftLeg, plan.rightLeg}) {
        if (leg) depth = std::max(depth, kLegSize.y * plan.size - leg->offset.y);
    }
    return depth;
}

b2Vec2 toWorld(engine::Vec2 vector) {
    return {vector.x, vector.y};
}

// Turns the body about the anchor until its centre lies straight below it.
void hangFrom(b2Body* body, b2Vec2 anchor) {
    const b2Vec2 arm = body->GetPosition() - anchor;
    // An arm pointing along +x has angle 0, so the turn is -90 degrees and its centre moves from
    // (1, 0) to (0, -1) relative to the anchor. The body's own angle takes the same turn, or the
    // picture would no longer point away from the joint.
    const b2Rot turn(-engine::kPi / 2 - std::atan2(arm.y, arm.x));
    body->SetTransform(anchor + b2Mul(turn, arm), body->GetAngle() + turn.GetAngle());
}

}  // namespace

// density_ is worked out from plan_, so plan_ must stay declared ahead of it in the class. With a
// size of 1.4, a heaviness of 0.75 and a weight multiplier of 0.75 it comes to about 0.4.
CharacterCreator::CharacterCreator(const Character* character)
    : character_(character),
      plan_(bodyPlanOf(character->getTexture())),
      density_(1 / plan_.size * plan_.heaviness * getConstantWeightMultiplier()) {}

float CharacterCreator::getHeightRatio() const {
    return plan_.size / 1.4f;
}

float CharacterCreator::getStartDrop() const {
    // A character with no legs has no feet to bring down to the arch, and one of the hero's size
    // or more is not lowered.
    if (getHeightRatio() >= 1 || (!plan_.leftLeg && !plan_.rightLeg)) return 0;
    return std::max(0.0f, feetDepth(bodyPlanOf("regular")) - feetDepth(plan_));
}

b2Vec2 CharacterCreator::getTorsoScale() const {
    return {plan_.size * 0.41f, plan_.size * 0.5f};
}

std::string CharacterCreator::getTorsoTex() const {
    return pictureOf("torso");
}

float CharacterCreator::getDensity() const {
    // The torso has the same share as a limb by default; the head, at 0.1, is twice as dense.
    return density_ * 0.05f;
}

float CharacterCreator::getConstantWeightMultiplier() {
    return DebugMenu::getCHARACTER_WEIGHT_RATIO() * 0.75f;
}

// The player's torso body must exist by now, because the joints attach to it. Ownership of the
// limbs passes to the caller with the returned ragdoll, so a creator serves for one character.
CharacterCreator::Ragdoll CharacterCreator::createCharacter(b2Vec2 position, Player* player, GameEngine* engine) {
    player_ = player;
    engine_ = engine;
    position_ = position;
    createLimbs();
    // This has to follow createLimbs, which sets rightArm.
    if (!ragdoll_.head) ragdoll_.head = ragdoll_.rightArm;
    return std::move(ragdoll_);
}

void CharacterCreator::createLimbs() {
    // The head must come before the right arm, whose fist shares its depth of 8 and is drawn over
    // it only by being made later.
    if (plan_.head) createHead(*plan_.head, plan_.headScale);
    createLeftArm(plan_.leftArm);
    createRightArm(plan_.rightArm);
    if (plan_.leftLeg) createLeftLeg(*plan_.leftLeg);
    if (plan_.rightLeg) createRightLeg(*plan_.rightLeg);
    if (plan_.tail) createTail(*plan_.tail);
}

void CharacterCreator::createHead(const LimbPlace& place, float headScale) {
    const LimbKind head{.picture = character_->getHeadTexture(),
                        .halfSize = engine::Vec2(0.5f, 0.48f) * headScale,
                        .z = 8,
                        .densityShare = 0.1f,
                        .vital = true};
    ragdoll_.head = createLimb(head, place, createHeadJoint());
}

void CharacterCreator::createLeftArm(const LimbPlace& place) {
    ragdoll_.leftArm = createArm("arm_left", 9, place);
}

void CharacterCreator::createRightArm(const LimbPlace& place) {
    ragdoll_.rightArm = createArm("arm", 2, place);
    // The rope hangs from this hand, which swings behind the head; its fist is drawn again in front, so that the rope
    // leaves a hand and not the hair. Made after the head, it is drawn over it at the same depth.
    if (plan_.head) ragdoll_.rightArm->showOverlay(pictureOf("hand"), kHandZ);
}

PlayerLimb* CharacterCreator::createArm(const char* part, int z, const LimbPlace& place) {
    const LimbKind arm{.picture = pictureOf(part),
                       .halfSize = kArmSize,
                       .z = z,
                       .vital = true,
                       .dangles = true,
                       .startsHanging = !plan_.armLimit};
    return createLimb(arm, place, createArmJoint(plan_.armLimit));
}

void CharacterCreator::createLeftLeg(const LimbPlace& place) {
    createLimb({.picture = pictureOf("leg"), .halfSize = kLegSize, .z = 5}, place, createLegJoint(plan_.leftLegLimit));
}

void CharacterCreator::createRightLeg(const LimbPlace& place) {
    createLimb({.picture = pictureOf("leg"), .halfSize = kLegSize, .z = 4}, place, createLegJoint());
}

void CharacterCreator::createTail(const LimbPlace& place) {
    // The tail's range is lopsided: it can turn 1.4 radians one way but only 0.2 the other.
    const LimbKind tail{.picture = pictureOf("tail"), .halfSize = {0.7f, 0.27f}, .z = 5, .dangles = true};
    createLimb(tail, place, stiffJoint(-0.2f, 1.4f));
}

PlayerLimb* CharacterCreator::createLimb(const LimbKind& kind, const LimbPlace& place, b2RevoluteJointDef joint) {
    // The limb lives on the heap, so this pointer and those kept in the ragdoll stay valid when
    // the vector grows or is moved.
    PlayerLimb* limb = ragdoll_.limbs.emplace_back(std::make_unique<PlayerLimb>(engine_, player_, kind.vital)).get();
    limb->init(position_ + toWorld(place.offset), toWorld(kind.halfSize * plan_.size),
               kind.dangles ? b2_dynamicBody : b2_staticBody, kind.picture, kind.z,
               {kind.densityShare * density_, getFriction(), getRestitution()});
    const b2Vec2 anchor = position_ + toWorld(place.anchor);
    // Initialize takes the bodies' present poses as the joint's zero angle, so the arm is turned
    // first.
    if (kind.startsHanging) hangFrom(limb->getBody(), anchor);
    joint.Initialize(player_->getBody(), limb->getBody(), anchor);
    engine_->getWorld()->CreateJoint(&joint);
    return limb;
}

std::string CharacterCreator::pictureOf(const std::string& piece) const {
    // A prefix of "cat" and the piece "arm" give "cat_arm.png".
    return character_->getTexturePrefix() + "_" + piece + ".png";
}

}  // namespace aiora
