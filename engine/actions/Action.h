#pragma once

#include <memory>

namespace engine {

class Action;
class Node;
using ActionPtr = std::shared_ptr<Action>;

// A change of a node over time. Node::runAction drives it; it can also be driven by hand, with `start` and `seek`.
// An action serves one node at a time, and can be run again when it has finished.
class Action {
public:
    explicit Action(float duration) : duration_(duration) {}
    virtual ~Action() = default;

    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    bool isDone() const { return done_; }

    // Takes the node's present state as the beginning.
    void start(Node* target);
    // Advances by a time in seconds.
    virtual void step(float dt);
    // Puts the node where it is after this fraction, 0 to 1, of the duration.
    virtual void seek(float fraction) = 0;
    // The way back. Only relative actions, and those made of them, have one; the others answer a delay.
    virtual ActionPtr reversed() const;

protected:
    virtual void begin() {}
    Node& target() const { return *target_; }

private:
    Node* target_ = nullptr;
    float duration_;
    float elapsed_ = 0;
    bool done_ = false;
};

}  // namespace engine
