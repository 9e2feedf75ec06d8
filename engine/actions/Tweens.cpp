/*
 * Makes the basic actions, those that change a node's properties directly. Each is a `Tween`
 * holding a plan; starting it calls the plan, which reads the node and answers a motion, and
 * `seek` then calls that motion with a fraction. Motions compute from the captured beginning
 * rather than from the last frame, so errors do not add up and any fraction can be sought. They
 * hold the node by reference, so it must outlive their use.
 */
#include <algorithm>
#include <cassert>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

using Motion = std::function<void(float fraction)>;
using Plan = std::function<Motion(Node&)>;

// An action told as a plan: given the node as it is at the start, the plan answers how it changes from there.
class Tween : public Action {
public:
    Tween(float duration, Plan plan, std::function<ActionPtr()> wayBack)
        : Action(duration), plan_(std::move(plan)), wayBack_(std::move(wayBack)) {}

    void seek(float fraction) override { motion_(fraction); }
    ActionPtr reversed() const override { return wayBack_ ? wayBack_() : Action::reversed(); }

private:
    // Planning anew at each start lets a relative action run again from wherever the node has got
    // to.
    void begin() override { motion_ = plan_(target()); }

    Plan plan_;
    // A function and not a ready action: the way back of `fadeIn` is `fadeOut`, whose way back is
    // `fadeIn`, so building them ahead would not end. When empty, the base class answers a delay.
    std::function<ActionPtr()> wayBack_;
    Motion motion_;
};

ActionPtr tween(float duration, Plan plan, std::function<ActionPtr()> wayBack = {}) {
    return std::make_shared<Tween>(duration, std::move(plan), std::move(wayBack));
}

// Exact at both ends.
template <class Value>
Value mix(Value from, Value to, float fraction) {
    // The sum alone can round away from `to`: in floats, going from 100000000 to 1 it would end at
    // 0.
    return fraction == 1 ? to : from + (to - from) * fraction;
}

Motion moving(Node& node, Vec2 to) {
    return [&node, from = node.getPosition(), to](float t) { node.setPosition(mix(from, to, t)); };
}

Motion scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float t) {
        node.setScale(mix(from.x, to.x, t), mix(from.y, to.y, t));
    };
}

Motion turning(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setRotation(mix(from, to, t)); };
}

Motion fading(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setOpacity(mix(from, to, t)); };
}

ActionPtr settingVisible(bool visible) {
    const auto plan = [=](Node& node) -> Motion { return [=, &node](float) { node.setVisible(visible); }; };
    // With no duration, it takes effect at the first seek, whatever the fraction.
    return tween(0, plan, [=] { return settingVisible(!visible); });
}

}  // namespace

ActionPtr moveTo(float duration, Vec2 position) {
    return tween(duration, [=](Node& node) { return moving(node, position); });
}

ActionPtr moveBy(float duration, Vec2 offset) {
    // The goal is fixed at the start. From (10, 0), an offset of (5, 0) leads to (15, 0), and the
    // reverse started there returns to (10, 0).
    return tween(
        duration, [=](Node& node) { return moving(node, node.getPosition() + offset); },
        [=] { return moveBy(duration, -offset); });
}

ActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    const auto plan = [=](Node& node) -> Motion {
        return [=, &node, from = node.getPosition()](float t) {
            const float u = 1 - t;
            // The curve's first point is the node's own place, an offset of zero, so its term is
            // left out.
            node.setPosition(from + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t));
        };
    };
    // The way back starts at the old end, so the points are swapped and measured from there.
    // Controls (20, 50) and (80, 50) with end (100, 0) become (-20, 50) and (-80, 50) with end
    // (-100, 0).
    return tween(duration, plan, [=] { return bezierBy(duration, control2 - end, control1 - end, -end); });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float x, float y) {
    return tween(duration, [=](Node& node) { return scaling(node, {x, y}); });
}

ActionPtr scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

ActionPtr scaleBy(float duration, float x, float y) {
    // The way back divides by the factors, so reversing needs both to be nonzero: 4 is undone by
    // 0.25.
    return tween(
        duration, [=](Node& node) { return scaling(node, Vec2(node.getScaleX() * x, node.getScaleY() * y)); },
        [=] { return scaleBy(duration, 1 / x, 1 / y); });
}

ActionPtr rotateTo(float duration, float angle) {
    return tween(duration, [=](Node& node) {
        // Moves the beginning by whole turns until it lies within 180 degrees of the goal, and
        // leaves the goal as given. From 350 to 10, the remainder of -340 is 20, so the node turns
        // from -10 to 10.
        return turning(node, angle - std::remainder(angle - node.getRotation(), 360.f), angle);
    });
}

ActionPtr rotateBy(float duration, float angle) {
    return tween(
        duration, [=](Node& node) { return turning(node, node.getRotation(), node.getRotation() + angle); },
        [=] { return rotateBy(duration, -angle); });
}

ActionPtr skewTo(float duration, float x, float y) {
    return tween(duration, [=](Node& node) -> Motion {
        return [&node, from = node.getSkew(), to = Vec2(x, y)](float t) { node.setSkew(mix(from, to, t)); };
    });
}

ActionPtr fadeTo(float duration, float opacity) {
    return tween(duration, [=](Node& node) { return fading(node, static_cast<float>(node.getOpacity()), opacity); });
}

ActionPtr fadeIn(float duration) {
    return tween(
        duration, [](Node& node) { return fading(node, 0, 255); }, [=] { return fadeOut(duration); });
}

ActionPtr fadeOut(float duration) {
    return tween(
        duration, [](Node& node) { return fading(node, 255, 0); }, [=] { return fadeIn(duration); });
}

ActionPtr tintTo(float duration, Color color) {
    return tween(duration, [=](Node& node) -> Motion {
        return [&node, from = node.getColor(), to = color](float t) {
            node.setColor({mix<float>(from.r, to.r, t), mix<float>(from.g, to.g, t), mix<float>(from.b, to.b, t)});
        };
    });
}

ActionPtr animate(Animation animation) {
    // Shared, because copying a `std::function` copies what it captured, and this way the list of
    // frames is not copied with it.
    const auto frames = std::make_shared<const std::vector<SpriteFrame>>(std::move(animation.frames));
    const auto count = static_cast<float>(frames->size());
    return tween(animation.secondsPerFrame * count, [=](Node& node) -> Motion {
        return [=, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            assert(sprite);
            // Each frame gets an equal share of the time: with 4 frames, 0.6 gives index 2. The
            // clamp keeps fraction 1 on the last frame, index 3 and not 4. An animation without
            // frames changes nothing.
            if (count > 0) sprite->setFrame((*frames)[static_cast<std::size_t>(std::clamp(t * count, 0.f, count - 1))]);
        };
    });
}

ActionPtr delay(float duration) {
    // Needs no way back of its own, since the default one is a delay of the same length.
    return tween(duration, [](Node&) -> Motion { return [](float) {}; });
}

ActionPtr show() {
    return settingVisible(true);
}

ActionPtr hide() {
    return settingVisible(false);
}

}  // namespace engine::act
