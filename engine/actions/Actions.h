#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

// The actions, as words to build sentences from: repeatForever(sequence({fadeOut(1), fadeIn(1)})).
// Durations are in seconds, angles in degrees.
namespace engine::act {

ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
// A cubic curve whose points count from the node's position.
ActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float x, float y);
ActionPtr scaleBy(float duration, float factor);
ActionPtr scaleBy(float duration, float x, float y);
// The shorter way round.
ActionPtr rotateTo(float duration, float angle);
ActionPtr rotateBy(float duration, float angle);
ActionPtr skewTo(float duration, float x, float y);
ActionPtr fadeTo(float duration, float opacity);
// From 0 to 255 and from 255 to 0, whatever the node's opacity was.
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Color color);
// For a sprite.
ActionPtr animate(Animation animation);

ActionPtr delay(float duration);
ActionPtr show();
ActionPtr hide();

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(const ActionPtr& action, int times);
// Not inside another action.
ActionPtr repeatForever(ActionPtr action);
ActionPtr reverse(const ActionPtr& action);

// Time runs as t^rate, as t^(1/rate), or as the first mirrored about the middle.
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);
ActionPtr easeSineInOut(ActionPtr action);

}  // namespace engine::act
