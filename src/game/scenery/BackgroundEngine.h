#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/scenery/LevelScenery.h"

namespace engine {
class Node;
}

namespace aiora {

class Background;
class GameEngine;

// The rows of scenery behind the round: sky, three ranges of mountains and the tree line. It keeps the tiles that are
// in use, and returns those left far behind to their pools.
class BackgroundEngine {
public:
    explicit BackgroundEngine(GameEngine* engine) : engine_(engine) {}
    virtual ~BackgroundEngine();
    BackgroundEngine(const BackgroundEngine&) = delete;
    BackgroundEngine& operator=(const BackgroundEngine&) = delete;

    // Of the current level.
    static engine::Vec2 getLevelParallaxRatio(ParallaxEnum row);
    static float getInitialBackgroundHeight(ParallaxEnum row);

    void initBackgrounds();
    void update();
    void addBackground(Background* tile);
    // A tile of the row that the scene's parallax layer of this index scrolls with, or null.
    Background* getBackground(int layer) const;

    void addChildNode(engine::Node* node, int z);
    void removeChildNode(engine::Node* node);

protected:
    GameEngine* engine_;

private:
    // Null entries are free.
    std::vector<Background*> backgrounds_;
};

}  // namespace aiora
