#pragma once

#include <box2d/b2_math.h>

#include <cmath>

#include "engine/core/Geometry.h"

namespace aiora {

// A vector too short to have a direction stays as it is.
inline b2Vec2 unit(b2Vec2 vector) {
    vector.Normalize();
    return vector;
}

inline bool hasComponentAbove(b2Vec2 vector, float size) {
    return std::abs(vector.x) > size || std::abs(vector.y) > size;
}

// The rotation that lays a sprite along the vector. Sprites turn clockwise, the world the other way.
inline float rotationAlong(b2Vec2 vector) {
    return -engine::toDegrees(std::atan2(vector.y, vector.x));
}

}  // namespace aiora
