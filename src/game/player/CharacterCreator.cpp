#include "game/player/CharacterCreator.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "game/player/BodyPlan.h"
#include "game/player/Player.h"
#include "game/player/PlayerLimb.h"
#include "game/round/DebugMenu.h"
#include "game/round/GameEngine.h"
#include "model/Character.h"

namespace aiora {

struct LimbKind {
    struct Limits {
        float lower, upper;
    };

    const char* pictureSuffix;
    engine::Vec2 halfSize;  // times the character's size
    int z;
    float densityShare = 0.05f;
    bool vital = false;
    // Hangs free while the character waits for the launch.
    bool dangles = false;
    std::optional<Limits> limits{};
    // Holds the joint against small torques.
    bool damped = false;
};

namespace {

constexpr float kRightAngle = engine::kPi / 2;

constexpr LimbKind kHead{.pictureSuffix = "_head.png",
                         .halfSize = {0.5f, 0.48f},
                         .z = 8,
                         .densityShare = 0.1f,
                         .vital = true,
                         .limits = {{-0.5f, 0.5f}}};
constexpr LimbKind kLeftArm{
    .pictureSuffix = "_arm_left.png", .halfSize = {0.5f, 0.2f}, .z = 9, .vital = true, .dangles = true};
constexpr LimbKind kRightArm{
    .pictureSuffix = "_arm.png", .halfSize = {0.5f, 0.2f}, .z = 2, .vital = true, .dangles = true};
constexpr LimbKind kLeftLeg{.pictureSuffix = "_leg.png",
                            .halfSize = {0.2f, 0.5f},
                            .z = 5,
                            .limits = {{-kRightAngle, kRightAngle}},
                            .damped = true};
constexpr LimbKind kRightLeg{.pictureSuffix = "_leg.png",
                             .halfSize = {0.2f, 0.5f},
                             .z = 4,
                             .limits = {{-kRightAngle, kRightAngle}},
                             .damped = true};
constexpr LimbKind kTail{.pictureSuffix = "_tail.png",
                         .halfSize = {0.7f, 0.27f},
                         .z = 5,
                         .dangles = true,
                         .limits = {{-0.2f, 1.4f}},
                         .damped = true};

LimbKind scaled(LimbKind kind, float scale) {
    kind.halfSize = kind.halfSize * scale;
    return kind;
}

LimbKind limited(LimbKind kind, std::optional<float> limit) {
    if (limit) kind.limits = {-*limit, *limit};
    return kind;
}

b2Vec2 toWorld(engine::Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace

CharacterCreator::CharacterCreator(const Character* character)
    : character_(character),
      plan_(bodyPlanOf(character->getTexture())),
      density_(1 / plan_.size * plan_.heaviness * getConstantWeightMultiplier()) {}

float CharacterCreator::getHeightRatio() const {
    return plan_.size / 1.4f;
}

b2Vec2 CharacterCreator::getTorsoScale() const {
    return {plan_.size * 0.41f, plan_.size * 0.5f};
}

std::string CharacterCreator::getTorsoTex() const {
    return character_->getTexturePrefix() + "_torso.png";
}

float CharacterCreator::getDensity() const {
    return density_ * 0.05f;
}

float CharacterCreator::getConstantWeightMultiplier() {
    return DebugMenu::getCHARACTER_WEIGHT_RATIO() * 0.75f;
}

CharacterCreator::Ragdoll CharacterCreator::createCharacter(b2Vec2 position, Player* player, GameEngine* engine) {
    player_ = player;
    engine_ = engine;
    position_ = position;
    createLimbs();
    if (!ragdoll_.head) ragdoll_.head = ragdoll_.rightArm;
    return std::move(ragdoll_);
}

void CharacterCreator::createLimbs() {
    if (plan_.head) ragdoll_.head = createLimb(scaled(kHead, plan_.headScale), *plan_.head);
    ragdoll_.leftArm = createLimb(limited(kLeftArm, plan_.armLimit), plan_.leftArm);
    ragdoll_.rightArm = createLimb(limited(kRightArm, plan_.armLimit), plan_.rightArm);
    if (plan_.leftLeg) createLimb(limited(kLeftLeg, plan_.leftLegLimit), *plan_.leftLeg);
    if (plan_.rightLeg) createLimb(kRightLeg, *plan_.rightLeg);
    if (plan_.tail) createLimb(kTail, *plan_.tail);
}

PlayerLimb* CharacterCreator::createLimb(const LimbKind& kind, const LimbPlace& place) {
    PlayerLimb* limb = ragdoll_.limbs.emplace_back(std::make_unique<PlayerLimb>(engine_, player_, kind.vital)).get();
    limb->init(position_ + toWorld(place.offset), toWorld(kind.halfSize * plan_.size),
               kind.dangles ? b2_dynamicBody : b2_staticBody, character_->getTexturePrefix() + kind.pictureSuffix,
               kind.z, {kind.densityShare * density_, getFriction(), getRestitution()});
    createJoint(kind, limb, position_ + toWorld(place.anchor));
    return limb;
}

void CharacterCreator::createJoint(const LimbKind& kind, PlayerLimb* limb, b2Vec2 anchor) {
    b2RevoluteJointDef joint;
    joint.Initialize(player_->getBody(), limb->getBody(), anchor);
    if (kind.limits) {
        joint.enableLimit = true;
        joint.lowerAngle = kind.limits->lower;
        joint.upperAngle = kind.limits->upper;
    }
    if (kind.damped) {
        joint.enableMotor = true;
        joint.maxMotorTorque = 0.1f;
    }
    engine_->getWorld()->CreateJoint(&joint);
}

}  // namespace aiora
