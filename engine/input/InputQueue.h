#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Collects what the fingers and the back key do, and hands it to the running scene at the start of the next frame.
// One-by-one handlers are asked first, front to back; all-at-once handlers get the touches that none claimed.
class InputQueue {
public:
    // The location is in points from the bottom left. A finger's moves within one frame arrive as one.
    void touch(TouchPhase phase, Vec2 location, int id = 0);
    void backKey();

    // While off, fingers that come down are not noticed. Every new scene starts with it on.
    void setTouchesEnabled(bool enabled) { touchesEnabled_ = enabled; }

    // False when no event was waiting.
    bool deliverNext(Node& scene, float windowHeight);
    // Forgets the events and the fingers that are down: a new scene gets nothing that was meant for the old one.
    void clear();

private:
    struct TouchEvent {
        TouchPhase phase;
        Vec2 location;
        int id;
    };
    struct BackKeyEvent {};
    struct Finger {
        Vec2 location;
        Ref<Node> claimedBy;
    };

    void deliverTouch(Node& scene, const TouchEvent& event, float windowHeight);

    std::vector<std::variant<TouchEvent, BackKeyEvent>> events_;
    std::map<int, Finger> fingers_;
    bool touchesEnabled_ = true;
};

}  // namespace engine
