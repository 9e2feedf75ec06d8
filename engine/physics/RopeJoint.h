#pragma once

class b2Body;
class b2Joint;

namespace engine {

// Keeps the centres of two bodies within maxLength of each other, and never pushes them apart. A joint that starts out
// too long reels the bodies in, a little in every step. It belongs to the bodies' world, like any other joint.
b2Joint* createRopeJoint(b2Body* a, b2Body* b, float maxLength);

}  // namespace engine
