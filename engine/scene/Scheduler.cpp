#include "engine/scene/Scheduler.h"

namespace engine {

void Scheduler::enlist(Node& node) {
    if (!node.actions_.empty() && !std::exchange(node.listedForActions_, true)) animated_.emplace_back(&node);
    if (node.wantsUpdate_ && !std::exchange(node.listedForUpdate_, true)) updated_.emplace_back(&node);
}

void Scheduler::step(float dt) {
    // By index, since the lists may grow meanwhile; a node that joins has its first turn in the next frame.
    for (std::size_t i = 0, count = animated_.size(); i < count; ++i) {
        if (Node& node = *animated_[i]; node.onStage_) node.stepActions(dt);
    }
    for (std::size_t i = 0, count = updated_.size(); i < count; ++i) {
        if (Node& node = *updated_[i]; node.onStage_ && node.wantsUpdate_) node.update(dt);
    }
}

void Scheduler::dropIdle() {
    // Kept for the frame, so that no destructor runs while a list is half erased.
    const auto drop = [](Node& node, bool& listed, bool busy) {
        listed = node.onStage_ && busy;
        if (!listed) keepForFrame(&node);
        return !listed;
    };
    std::erase_if(animated_, [&](Node* node) { return drop(*node, node->listedForActions_, !node->actions_.empty()); });
    std::erase_if(updated_, [&](Node* node) { return drop(*node, node->listedForUpdate_, node->wantsUpdate_); });
}

}  // namespace engine
