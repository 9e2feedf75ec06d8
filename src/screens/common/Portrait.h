#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace aiora {

// Whether the profile picture of this social id has arrived.
bool hasPortrait(const std::string& socialId);

// The profile picture of this social id, or the placeholder while it has not arrived.
engine::Sprite* createPortrait(const std::string& socialId);

// The share of a framed portrait's square that the picture fills; the rim covers the rest, and its corners with it.
inline constexpr float kPortraitShare = 112.0f / 128;

// Puts the rounded rim round a picture, over the margin that kPortraitShare leaves.
void addPortraitRim(engine::Sprite* picture);

// Fits a picture, framed with a rounded rim, into the square of that side whose point at `anchor` (in fractions of the
// square, from its bottom left corner) lies at `at`.
engine::Sprite* addPortrait(engine::Node* row, engine::Sprite* picture, engine::Vec2 at, float side,
                            engine::Vec2 anchor = {0, 0});

// The placeholder, a blank face with a spinner on it, added in the same way.
engine::Sprite* getPhotoUpdateSprite(engine::Node* row, engine::Vec2 at, float side);

}  // namespace aiora
