#include "game/scenery/LevelScenery.h"

#include <array>

namespace aiora {
namespace {

// By BackgroundEnum.
constexpr std::array<std::string_view, BG_COUNT> kTextureNames{
    "frontbush_low.png",      "treeline.png",      "treeline2.png",           "space_low.jpg",
    "mountains_back_low.jpg", "mountains_low.png", "mountains_front_low.png",
};

// By Level from 1, then by ParallaxEnum.
// clang-format off
constexpr engine::Vec2 kParallaxRatios[][PARALLAX_COUNT]{
    {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.15f, 0.2f}, {0.2f,  0.3f},  {0.5f,  0.6f},  {1, 1}},
    {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.2f,  0.2f}, {0.3f,  0.3f},  {0.5f,  0.6f},  {1, 1}},
    {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.2f,  0.2f}, {0.25f, 0.2f},  {0.5f,  0.6f},  {1, 1}},
    {{0.1f, 0.2f}, {0.1f, 0.2f}, {0.2f,  0.2f}, {0.3f,  0.3f},  {0.5f,  0.6f},  {1, 1}},
    {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.2f,  0.2f}, {0.28f, 0.26f}, {0.45f, 0.42f}, {0.9f, 0.9f}},
    {{0.2f, 0.7f}, {0.2f, 0.7f}, {0.25f, 0.8f}, {0.3f,  0.9f},  {0.7f,  1},     {1, 1}},
};
constexpr float kRowHeights[][PARALLAX_COUNT]{
    {48, 16,    14.8f, 9,     13,    2},
    {50, 18,    14.8f, 13,    10.5f, 2},
    {48, 17,    6.8f,  3,     7.5f,  2},
    {45, 13,    8,     5,     7.5f,  2},
    {34, 4,     17,    8,     5,     7},
    {62, 32.8f, 32.8f, 28.8f, 16,    2},
};
// clang-format on

}  // namespace

bool hasScenery(Level level) { return level >= LEVEL_1 && level <= LEVEL_KIDS; }

SceneryRow sceneryRow(Level level, ParallaxEnum row) {
    if (!hasScenery(level)) return {};
    return {kParallaxRatios[level - LEVEL_1][row], kRowHeights[level - LEVEL_1][row]};
}

std::string levelPicture(Level level, std::string_view name) {
    return ("level" + std::to_string(level) + "/").append(name);
}

std::string levelTexture(Level level, BackgroundEnum kind) {
    return hasScenery(level) ? levelPicture(level, kTextureNames[kind]) : levelTexture(LEVEL_1, BG_FRONT_BUSH);
}

}  // namespace aiora
