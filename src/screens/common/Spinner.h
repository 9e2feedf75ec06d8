#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace aiora {

// The "please wait" wheel, centred at (x, y) and fitted to the fraction (fw, fh) of its parent.
engine::Sprite* addSpinner(engine::Node* parent, float x, float y, float fw, float fh, int z = 0);

// The wheel in the middle of a panel that waits for a platform screen to take over.
engine::Sprite* addBusySpinner(engine::Node* panel, int z = 0);

// Turns a wheel to a random angle, so that a column of them does not turn in step.
engine::Sprite* startAtRandomAngle(engine::Sprite* spinner);

}  // namespace aiora
