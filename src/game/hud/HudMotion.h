#pragma once

#include "engine/actions/Action.h"

namespace aiora {

// One beat: `swell` above the scale and then as far below it, each in `seconds`.
engine::ActionPtr heartbeat(float scale, float swell, float seconds);

// An arrow's poke: that far to the side and back.
engine::ActionPtr nudgeForever(float distance);

// Shows a node at full opacity, and runs the action that will fade it out again.
void flash(engine::Node* node, const engine::ActionPtr& fade);

}  // namespace aiora
