#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <span>

namespace engine {
class Sprite;
}

namespace aiora {

class GameEngine;

// The balls and sprays of water that fly up when something falls in. Their sprites are made once for the round, and a
// splash that finds none free is simply smaller.
class SplashEffects {
public:
    explicit SplashEffects(GameEngine* engine);

    // From the point to `width` metres right of it. The frame number makes each splash different.
    void start(b2Vec2 point, float width, float strength, int frame);
    void update(float dt);

private:
    // Its whole path follows from its seed and its age.
    struct Drop {
        engine::Sprite* sprite = nullptr;
        bool busy = false;
        int seed = 0;
        float x = 0;
        float strength = 0;
        float age = 0;
        float lifetime = 0;
    };

    // Null when all are busy.
    static Drop* launch(std::span<Drop> drops, float x, float strength);
    // False for a drop that is free, or has just become so.
    static bool advance(Drop& drop, float dt);
    void placeBall(const Drop& ball) const;
    void placeSpray(const Drop& spray) const;
    float pictureScale() const;

    GameEngine* engine_;
    std::array<Drop, 50> balls_;
    std::array<Drop, 15> sprays_;
};

}  // namespace aiora
