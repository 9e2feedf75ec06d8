#pragma once

#include <box2d/b2_math.h>

#include <memory>
#include <string>
#include <vector>

struct b2RevoluteJointDef;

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
    // How much lower than the hero's torso a character smaller than the hero starts, so that its feet too stand on
    // the arch.
    float getStartDrop() const;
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
    void createHead(const LimbPlace& place, float headScale);
    void createLeftArm(const LimbPlace& place);
    void createRightArm(const LimbPlace& place);
    PlayerLimb* createArm(const char* part, int z, const LimbPlace& place);
    void createLeftLeg(const LimbPlace& place);
    void createRightLeg(const LimbPlace& place);
    void createTail(const LimbPlace& place);
    PlayerLimb* createLimb(const LimbKind& kind, const LimbPlace& place, b2RevoluteJointDef joint);
    std::string pictureOf(const std::string& piece) const;

    const Character* character_;
    const BodyPlan& plan_;
    float density_;
    Player* player_ = nullptr;
    GameEngine* engine_ = nullptr;
    b2Vec2 position_{0, 0};
    Ragdoll ragdoll_;
};

}  // namespace aiora
