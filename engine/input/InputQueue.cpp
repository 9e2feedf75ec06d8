#include "engine/input/InputQueue.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

// A handler may take itself or others off the stage, so this is asked at each turn.
bool listens(const Node& node, TouchMode mode) {
    return node.getTouchMode() == mode && node.isOnStage();
}

Node* findClaimant(Node& scene, const Touch& touch) {
    for (Node* node : scene.listFrontToBack()) {
        if (listens(*node, TouchMode::OneByOne) && node->onTouchBegan(touch)) return node;
    }
    return nullptr;
}

void tellClaimant(Node& node, TouchPhase phase, const Touch& touch) {
    if (!listens(node, TouchMode::OneByOne)) return;
    switch (phase) {
        case TouchPhase::Began: break;
        case TouchPhase::Moved: node.onTouchMoved(touch); break;
        case TouchPhase::Ended: node.onTouchEnded(touch); break;
        case TouchPhase::Cancelled: node.onTouchCancelled(touch); break;
    }
}

void tellAllAtOnce(Node& scene, TouchPhase phase, Touches touches) {
    for (Node* node : scene.listFrontToBack()) {
        if (!listens(*node, TouchMode::AllAtOnce)) continue;
        switch (phase) {
            case TouchPhase::Began: node->onTouchesBegan(touches); break;
            case TouchPhase::Moved: node->onTouchesMoved(touches); break;
            case TouchPhase::Ended: node->onTouchesEnded(touches); break;
            case TouchPhase::Cancelled: node->onTouchesCancelled(touches); break;
        }
    }
}

void deliverBackKey(Node& scene) {
    std::vector<Node*> listeners = scene.listFrontToBack();
    std::erase_if(listeners, [](const Node* node) { return !node->isBackKeyEnabled(); });
    for (Node* node : listeners) {
        if (node->isOnStage()) node->onBackKey();
    }
}

}  // namespace

void InputQueue::touch(TouchPhase phase, Vec2 location, int id) {
    // A mouse may report a thousand times a second, but handlers judge a swipe's speed by the length of its steps.
    const auto* last = events_.empty() ? nullptr : std::get_if<TouchEvent>(&events_.back());
    if (phase == TouchPhase::Moved && last && last->phase == phase && last->id == id) events_.pop_back();
    events_.emplace_back(TouchEvent{phase, location, id});
}

void InputQueue::backKey() {
    events_.emplace_back(BackKeyEvent{});
}

bool InputQueue::deliverNext(Node& scene, float windowHeight) {
    if (events_.empty()) return false;
    const auto event = events_.front();
    events_.erase(events_.begin());
    if (const auto* touchEvent = std::get_if<TouchEvent>(&event)) {
        deliverTouch(scene, *touchEvent, windowHeight);
    } else {
        deliverBackKey(scene);
    }
    return true;
}

void InputQueue::clear() {
    events_.clear();
    fingers_.clear();
    touchesEnabled_ = true;
}

void InputQueue::deliverTouch(Node& scene, const TouchEvent& event, float windowHeight) {
    const bool begins = event.phase == TouchPhase::Began;
    if (begins == fingers_.contains(event.id) || (begins && !touchesEnabled_)) return;

    Finger& finger = fingers_[event.id];
    const Touch touch{event.id, event.location, Vec2(event.location.x, windowHeight - event.location.y),
                      begins ? event.location : finger.location};
    finger.location = event.location;
    if (begins) finger.claimedBy = findClaimant(scene, touch);

    if (finger.claimedBy) {
        tellClaimant(*finger.claimedBy, event.phase, touch);
    } else {
        tellAllAtOnce(scene, event.phase, Touches(&touch, 1));
    }
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) fingers_.erase(event.id);
}

}  // namespace engine
