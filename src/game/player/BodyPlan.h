#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace aiora {

// Where a limb's centre and its joint lie, in metres from the torso's centre.
struct LimbPlace {
    engine::Vec2 offset;
    engine::Vec2 anchor;
};

// The build of one character, fitted to its pictures. What a plan leaves out is as the hero has it, except that a limb
// without a place is not built.
struct BodyPlan {
    std::string_view texture;
    float size = 1.4f;
    // Divided by the size, this gives the density.
    float heaviness = 0.75f;
    float headScale = 1;
    std::optional<LimbPlace> head{};
    LimbPlace leftArm;
    LimbPlace rightArm;
    std::optional<LimbPlace> leftLeg{};
    std::optional<LimbPlace> rightLeg{};
    std::optional<LimbPlace> tail{};
    // Radians to either side, where a joint is stiffer than usual.
    std::optional<float> armLimit{};
    std::optional<float> leftLegLimit{};
};

// The hero's for a texture name that has no plan of its own.
const BodyPlan& bodyPlanOf(std::string_view texture);

}  // namespace aiora
