/*
 * Spreads a row of rays over the view, shifts them against the camera and sends each one that
 * leaves on the left back in on the right. Levels without rays keep an empty list, so update()
 * then has nothing to draw.
 */
#include "game/hud/LightRays.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "game/round/RandomEngine.h"

namespace aiora {
namespace {

// The rays stand a third of the window apart, and their path from 4/3 of the width to -1/3 is five
// such steps long, so five fill it evenly.
constexpr int kRayCount = 5;
constexpr float kGoneAtMetres = 60;

}  // namespace

LightRays::LightRays(const HudLayout& layout, Level level) : windowWidth_(layout.window.width) {
    if (level == LEVEL_3 || level == LEVEL_5) return;
    for (int i = 0; i < kRayCount; ++i) {
        engine::Sprite* ray = layout.addSprite("valo1.png", layout.at(static_cast<float>(i) / 3, 2.0f / 3), kHudZ);
        const float scale = windowWidth_ * 0.7f / 480 * 800 / std::max(ray->getContentSize().height, 1.0f);
        ray->setScale(RandomEngine::randomFloatS(0.6f, 2.6f) * scale, scale);
        ray->setColor({255, 255, 200});
        if (i > 0) ray->setOpacity(RandomEngine::randomFloatS(0.1f, 0.3f) * 255);
        rays_.push_back(ray);
    }
}

void LightRays::update(float cameraX, int height) {
    // The first call has no earlier camera position and yields no drift, rather than a jump.
    const float drift = 0.5f * (cameraX - lastCameraX_.value_or(cameraX));
    lastCameraX_ = cameraX;
    // Full strength at 0 m, half at 30 m, nothing from 60 m up.
    const float strength = std::clamp((kGoneAtMetres - static_cast<float>(height)) / kGoneAtMetres, 0.0f, 1.0f);

    for (engine::Sprite* ray : rays_) {
        const float x = ray->getPositionX() - drift;
        const bool goneBy = x < -windowWidth_ / 3;
        ray->setPositionX(goneBy ? windowWidth_ + windowWidth_ / 3 : x);
        // A ray tilts as it crosses: 0 degrees at the right edge, 15 in the middle, 30 at the left
        // edge.
        ray->setRotation(goneBy ? 0 : 30 * (windowWidth_ - x) / windowWidth_);
        ray->setOpacity(strength * 255);
    }
}

}  // namespace aiora
