/*
 * Holds the look of the levels as tables: pictures by kind of tile, scroll ratios and heights by
 * row. sceneryRow and levelTexture find the level's entry in kSceneries, after hasScenery has
 * checked that there is one. A new level needs its tables, an entry in the same place as in Level,
 * and a wider range in hasScenery.
 */
#include "game/scenery/LevelScenery.h"

#include <array>

namespace aiora {
namespace {

// By BackgroundEnum.
using Textures = std::array<std::string, BG_COUNT>;
// By ParallaxEnum.
using Ratios = engine::Vec2[PARALLAX_COUNT];
using Heights = float[PARALLAX_COUNT];

Textures texturesOf(Level level) {
    // The order is that of BackgroundEnum, which indexes the result.
    Textures names{"frontbush_low.png",      "treeline.png",      "treeline2.png",          "space_low.jpg",
                   "mountains_back_low.jpg", "mountains_low.png", "mountains_front_low.png"};
    for (std::string& name : names) name = levelPicture(level, name);
    return names;
}

// These strings are built during static initialisation, so levelTexture must not be called from a
// static initialiser in another file.
const Textures TEXTURES_LEVEL_1 = texturesOf(LEVEL_1);
const Textures TEXTURES_LEVEL_2 = texturesOf(LEVEL_2);
const Textures TEXTURES_LEVEL_3 = texturesOf(LEVEL_3);
const Textures TEXTURES_LEVEL_4 = texturesOf(LEVEL_4);
const Textures TEXTURES_LEVEL_5 = texturesOf(LEVEL_5);
const Textures TEXTURES_LEVEL_KIDS = texturesOf(LEVEL_KIDS);

// clang-format off
constexpr Ratios PARALLAX_RATIO_LEVEL_1   {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.15f, 0.2f}, {0.2f,  0.3f},  {0.5f,  0.6f},  {1, 1}};
// In all six levels the sky and the back mountains share one ratio, so the seam between them holds
// while the view scrolls.
constexpr Ratios PARALLAX_RATIO_LEVEL_2   {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.2f,  0.2f}, {0.3f,  0.3f},  {0.5f,  0.6f},  {1, 1}};
constexpr Ratios PARALLAX_RATIO_LEVEL_3   {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.2f,  0.2f}, {0.25f, 0.2f},  {0.5f,  0.6f},  {1, 1}};
constexpr Ratios PARALLAX_RATIO_LEVEL_4   {{0.1f, 0.2f}, {0.1f, 0.2f}, {0.2f,  0.2f}, {0.3f,  0.3f},  {0.5f,  0.6f},  {1, 1}};
constexpr Ratios PARALLAX_RATIO_LEVEL_5   {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.2f,  0.2f}, {0.28f, 0.26f}, {0.45f, 0.42f}, {0.9f, 0.9f}};
constexpr Ratios PARALLAX_RATIO_LEVEL_KIDS{{0.2f, 0.7f}, {0.2f, 0.7f}, {0.25f, 0.8f}, {0.3f,  0.9f},  {0.7f,  1},     {1, 1}};

// The sky's centre is at most 32 metres, one tile, above that of the back mountains, which leaves
// no gap. In level 1 the sky reaches from 64 down to 32, and the mountains from 32 down to 0.
constexpr Heights BACKGROUND_HEIGHT_LEVEL_1   {48, 16,    14.8f, 9,     13,    2};
constexpr Heights BACKGROUND_HEIGHT_LEVEL_2   {50, 18,    14.8f, 13,    10.5f, 2};
constexpr Heights BACKGROUND_HEIGHT_LEVEL_3   {48, 17,    6.8f,  3,     7.5f,  2};
constexpr Heights BACKGROUND_HEIGHT_LEVEL_4   {45, 13,    8,     5,     7.5f,  2};
constexpr Heights BACKGROUND_HEIGHT_LEVEL_5   {34, 4,     17,    8,     5,     7};
constexpr Heights BACKGROUND_HEIGHT_LEVEL_KIDS{62, 32.8f, 32.8f, 28.8f, 16,    2};
// clang-format on

struct Scenery {
    // References, so the tables must live as long as kSceneries; all of them are constants of this
    // file.
    const Textures& textures;
    const Ratios& ratios;
    const Heights& heights;
};

// By Level, from 1.
const std::array kSceneries{
    Scenery{TEXTURES_LEVEL_1, PARALLAX_RATIO_LEVEL_1, BACKGROUND_HEIGHT_LEVEL_1},
    Scenery{TEXTURES_LEVEL_2, PARALLAX_RATIO_LEVEL_2, BACKGROUND_HEIGHT_LEVEL_2},
    Scenery{TEXTURES_LEVEL_3, PARALLAX_RATIO_LEVEL_3, BACKGROUND_HEIGHT_LEVEL_3},
    Scenery{TEXTURES_LEVEL_4, PARALLAX_RATIO_LEVEL_4, BACKGROUND_HEIGHT_LEVEL_4},
    Scenery{TEXTURES_LEVEL_5, PARALLAX_RATIO_LEVEL_5, BACKGROUND_HEIGHT_LEVEL_5},
    Scenery{TEXTURES_LEVEL_KIDS, PARALLAX_RATIO_LEVEL_KIDS, BACKGROUND_HEIGHT_LEVEL_KIDS},
};

}  // namespace

bool hasScenery(Level level) {
    return level >= LEVEL_1 && level <= LEVEL_KIDS;
}

SceneryRow sceneryRow(Level level, ParallaxEnum row) {
    if (!hasScenery(level)) return {};
    // The row is not checked: it must be below PARALLAX_COUNT.
    const Scenery& scenery = kSceneries[level - LEVEL_1];
    return {scenery.ratios[row], scenery.heights[row]};
}

std::string levelPicture(Level level, std::string_view name) {
    return ("level" + std::to_string(level) + "/").append(name);
}

std::string levelTexture(Level level, BackgroundEnum kind) {
    // Without scenery the answer is level 1's bush, whatever the kind, so the name is still that
    // of a picture.
    return hasScenery(level) ? kSceneries[level - LEVEL_1].textures[kind] : TEXTURES_LEVEL_1[BG_FRONT_BUSH];
}

}  // namespace aiora
