#pragma once

#include <vector>

#include "game/scenery/Effect.h"

namespace aiora {

enum LevelDecorationType { DECORATION_WINDMILL, DECORATION_BANANA_TREE, DECORATION_FIREFLIES };

// A bit of life on a background tile: the turning sails of a windmill, a swaying banana tree, or fireflies with their
// reflections in the water.
class LevelDecoration : public Effect {
public:
    LevelDecoration(GameEngine* engine, engine::Sprite* tile, LevelDecorationType type, int z);

    void addToBackground(BackgroundEngine* owner) override;

private:
    void createWindmill();
    void createBananaTree();
    void createFireflies();

    void animate(float time) override;
    void turnWindmill(float time);
    void swayBananaTree(float time);
    void moveFirefly(unsigned pair, float time);
    engine::Vec2 fireflyRoute(unsigned pair, unsigned ticks, unsigned route) const;

    LevelDecorationType type_;
    std::vector<engine::Sprite*> items_;
};

}  // namespace aiora
