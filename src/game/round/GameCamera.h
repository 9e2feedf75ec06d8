#pragma once

#include "game/round/Camera.h"

namespace aiora {

class GameEngine;

// The round's camera. It opens by travelling up the starting arch to the character, then follows with a small lead,
// never showing what lies left of the start or below the water.
class GameCamera : public Camera {
public:
    GameCamera(GameEngine* engine, engine::Size windowSize);

    void update(float dt);
    void forceSkipCameraMovement();

private:
    void playIntro(b2Vec2 character, float dt);
    void endIntro();
    void follow(b2Vec2 character);
    void panTo(float targetX);

    GameEngine* engine_;
    float riseAmount_;
    float groundLevel_;
    bool intro_ = true;
    float introTime_ = 2;
};

}  // namespace aiora
