#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "model/Level.h"

namespace aiora {

// The kinds of scenery tile; every level has one picture of each.
enum BackgroundEnum {
    BG_FRONT_BUSH,
    BG_TREE_LINE,
    BG_TREE_LINE_2,
    BG_SKY,
    BG_MOUNTAINS_BACK,
    BG_MOUNTAINS,
    BG_MOUNTAINS_FRONT,
    BG_COUNT,
};

// The rows of scenery, from the farthest to the nearest.
enum ParallaxEnum {
    PARALLAX_SKY,
    PARALLAX_MOUNTAINS_BACK,
    PARALLAX_MOUNTAINS,
    PARALLAX_MOUNTAINS_FRONT,
    PARALLAX_TREE_LINE,
    PARALLAX_FOREGROUND,
    PARALLAX_COUNT,
};

struct SceneryRow {
    // The share of the camera's motion by which the row scrolls: 0 stands still on screen, 1 moves with the world.
    engine::Vec2 parallaxRatio;
    // Of the row's centre, in metres.
    float height = 0;
};

bool hasScenery(Level level);
// All zero for a level without scenery.
SceneryRow sceneryRow(Level level, ParallaxEnum row);
// A file in the level's own folder.
std::string levelPicture(Level level, std::string_view name);
std::string levelTexture(Level level, BackgroundEnum kind);

}  // namespace aiora
