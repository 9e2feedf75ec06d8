#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class BitmapLabel;
class Node;
class Sprite;
}  // namespace engine

namespace aiora {

// The drawing order of the display within the game scene.
inline constexpr int kHudZ = 100;
inline constexpr int kHeightMarkerZ = 120;
inline constexpr int kMessageZ = 150;
inline constexpr int kRopeCounterZ = 180;
inline constexpr int kBoostGaugeZ = 190;
inline constexpr int kRocketHintZ = 200;
inline constexpr int kButtonZ = 200;
inline constexpr int kGliderGaugeZ = 210;
inline constexpr int kPortraitZ = 300;
inline constexpr int kBannerZ = 4000;

// The scene that the display's widgets put their nodes into, and the measures that they lay them out by.
// The scene owns the nodes; a widget only borrows them.
struct HudLayout {
    engine::Node* scene;
    engine::Size window;
    // The interface scale: 1 in a window 800 points wide.
    float unit;
    // Makes up for the smaller glyphs of the small fonts.
    float fontFactor;

    float fontScale() const { return unit * fontFactor; }
    // A point by its fractions of the window.
    engine::Vec2 at(float across, float up) const { return {across * window.width, up * window.height}; }

    engine::Sprite* addSprite(std::string_view picture, engine::Vec2 position, int z) const;
    // The size is a multiple of the font scale.
    engine::BitmapLabel* addText(std::string_view text, float size, engine::Vec2 position, int z) const;
    engine::BitmapLabel* addNumber(float size, engine::Vec2 anchor, engine::Vec2 position, int z) const;
};

// Scales a picture of any resolution to that width in points.
void scaleToWidth(engine::Node* node, float width);

}  // namespace aiora
