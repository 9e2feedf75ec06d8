#pragma once

#include "engine/actions/Action.h"

namespace engine {
class Node;
}

namespace aiora {

// The ease that the game's pulses, blinks and nudges share: in and out, at rate 2.
engine::ActionPtr smooth(engine::ActionPtr action);

// A relative action, followed by its reverse.
engine::ActionPtr thereAndBack(const engine::ActionPtr& action);

// Grows a node by `factor` in `seconds`, shrinks it back, and rests; forever.
void pulseForever(engine::Node* node, float factor, float seconds, float restSeconds = 0);

// Turns a node by `degrees` in a second and back; forever.
void rockForever(engine::Node* node, float degrees);

}  // namespace aiora
