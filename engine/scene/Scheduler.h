#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// The nodes on stage that have actions or a per-frame hook, so that a frame need not walk the tree to find them.
// Nodes join at once, and leave only when the frame is over.
class Scheduler {
public:
    // Lists the node for whatever it has to run.
    void enlist(Node& node);
    // All actions first, then all hooks, each in the order in which the nodes were listed.
    void step(float dt);
    void dropIdle();

private:
    std::vector<Ref<Node>> animated_;
    std::vector<Ref<Node>> updated_;
};

}  // namespace engine
