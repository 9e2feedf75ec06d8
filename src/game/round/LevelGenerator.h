#pragma once

#include "game/ObjectHandle.h"
#include "game/player/RocketType.h"

namespace aiora {

class GameEngine;

// Lays the course out ahead of the character: structures at gaps that grow with the distance, and between them rocks,
// balloons, pickups and ufos. It only adds; each object leaves the round by itself.
class LevelGenerator {
public:
    explicit LevelGenerator(GameEngine* engine) : engine_(engine) {}

    void update(float dt);

    void createRocketTo(float x, float y);
    void createPowerropeTo(float x, float y);
    void createMagnetTo(float x, float y);
    // The strength of a rocket pickup for a draw of 0 to 1000.
    static RocketType rocketTypeFor(int draw, int upgradeLevel);

    // The rock thrown last, or null when it has left the round.
    GameObject* getLastRock() const { return lastRock_.get(); }

private:
    struct Structure;

    void buildStart();
    // Places at most one structure, or else a few loose objects.
    void generateLevel(float dt);
    bool isStructureDue() const;
    void placeStructure();
    bool nextStructureHasCoins();
    Structure chooseStructure();
    float drawGap(float spacing);

    void placeObjects(float dt);
    void throwRock();
    void offerBalloon();
    void offerRocketAndPowerRope();
    void offerMagnet();
    void updateUfos(float dt);
    void offerUfo();

    // Half a view beyond the right edge of the view.
    float lookahead() const;
    b2Vec2 playerPosition() const;
    bool chance(float probability);
    float between(float low, float high);

    GameEngine* engine_;
    ObjectHandle lastRock_;
    bool started_ = false;

    // The marks that the lookahead must pass before the next attempt of each kind.
    float nextStructureX_ = 40;
    float zeppelinNextX_ = 50;
    float pickupNextX_ = 0.8f;
    float magnetNextX_ = 0.8f;
    float ufoNextX_ = 150;

    float rockTimer_ = 2;
    float ufoTimer_ = 1.2f;
    // Structures since the last one with coins; it starts high, so that the first has some.
    int coinCounter_ = 1000;
    int plainSinceSpecial_ = 0;
};

}  // namespace aiora
