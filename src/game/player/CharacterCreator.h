#pragma once

#include <box2d/b2_math.h>

#include <memory>
#include <string>
#include <vector>

namespace aiora {

class Character;
class GameEngine;
class Player;
class PlayerLimb;
struct BodyPlan;
struct LimbKind;
struct LimbPlace;

// Builds a character's ragdoll around the player's torso. Larger characters are less dense, so that the same rope
// swings them all.
class CharacterCreator {
public:
    struct Ragdoll {
        std::vector<std::unique_ptr<PlayerLimb>> limbs;
        PlayerLimb* rightArm = nullptr;
        PlayerLimb* leftArm = nullptr;
        // The right arm for the fish, which has no other head.
        PlayerLimb* head = nullptr;
    };

    explicit CharacterCreator(const Character* character);

    float getHeightRatio() const;
    // The half size of the torso.
    b2Vec2 getTorsoScale() const;
    std::string getTorsoTex() const;
    float getDensity() const;
    static float getFriction() { return 0.7f; }
    static float getRestitution() { return 0.3f; }
    static float getConstantWeightMultiplier();

    // The head and legs come back static: they hold the character on the arch until the launch.
    Ragdoll createCharacter(b2Vec2 position, Player* player, GameEngine* engine);

private:
    void createLimbs();
    PlayerLimb* createLimb(const LimbKind& kind, const LimbPlace& place);
    void createJoint(const LimbKind& kind, PlayerLimb* limb, b2Vec2 anchor);

    const Character* character_;
    const BodyPlan& plan_;
    float density_;
    Player* player_ = nullptr;
    GameEngine* engine_ = nullptr;
    b2Vec2 position_{0, 0};
    Ragdoll ragdoll_;
};

}  // namespace aiora
