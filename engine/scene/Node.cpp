/*
 * Places nodes in their parents, keeps the tree sorted by z, and walks it for drawing, entering,
 * leaving and clean-up. `shape_` is rebuilt when scale, rotation or skew is set, and the
 * transforms add position and anchor on demand. A child attached to a node on stage enters at
 * once, and one that is removed leaves the stage before it loses its parent. Walks that run hooks
 * go through `forEachChild`, whose stack is shared by all nodes without a lock, so they must stay
 * on one thread.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/Action.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The children of every node that is being walked, one run after another. A walk reads its own run, so it is not
// upset by changes to the tree, and needs no allocation.
std::vector<Node*> walkStack;

// A nested walk puts its run above this one and cuts it off again, so `first` and `end` stay right
// throughout.
template <class Visitor>
void forEachChild(const Node& parent, Visitor visitor) {
    const std::size_t first = walkStack.size();
    walkStack.insert(walkStack.end(), parent.getChildren().begin(), parent.getChildren().end());
    const std::size_t end = walkStack.size();
    for (std::size_t i = first; i < end; ++i) {
        // Read by index, because a nested walk can make the vector reallocate. A child that has
        // left this parent meanwhile is skipped.
        if (Node* child = walkStack[i]; child->getParent() == &parent) visitor(*child);
    }
    walkStack.resize(first);
}

}  // namespace

Node* Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child can outlive this node through another reference, and must not keep a dangling
    // parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setScale(float x, float y) {
    if (scale_ == Vec2(x, y)) return;
    scale_ = {x, y};
    updateShape();
    onScaleChanged();
}

void Node::setRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    updateShape();
}

void Node::setSkew(Vec2 degrees) {
    skew_ = degrees;
    updateShape();
}

void Node::updateShape() {
    // Negated because the node turns clockwise while y points up: 90 degrees at scale 1 gives {0,
    // -1, 1, 0}, which turns the x axis downwards.
    const float angle = toRadians(-rotation_);
    const float cosine = angle == 0 ? 1 : std::cos(angle), sine = angle == 0 ? 0 : std::sin(angle);
    shape_ = {cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
    if (skew_ != Vec2()) shape_ = shape_ * Affine{1, std::tan(toRadians(skew_.y)), std::tan(toRadians(skew_.x)), 1};
}

Affine Node::getTransformToParent() const {
    const Vec2 anchor(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    // A 100 by 50 node at (200, 100), anchored at its centre and scaled by 2, has its origin at
    // (100, 50), or at (150, 75) when the position ignores the anchor.
    const Vec2 origin = (ignoreAnchorForPosition_ ? position_ + anchor : position_) - shape_.apply(anchor);
    return {shape_.a, shape_.b, shape_.c, shape_.d, origin.x, origin.y};
}

Affine Node::getTransformToWorld() const {
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

bool Node::isVisibleWithAncestors() const {
    return visible_ && (!parent_ || parent_->isVisibleWithAncestors());
}

void Node::attach(Node* child, int z) {
    assert(child && child != this);
    child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    // The place after the last equal z keeps the order of adding: a new 0 among 0, 0, 1 goes
    // third.
    const auto place = std::ranges::upper_bound(children_, z, {}, [](const auto& node) { return node->z_; });
    children_.insert(place, child);
    if (onStage_) child->onEnter();
}

void Node::removeChild(Node* child, bool withCleanup) {
    if (!child || child->parent_ != this) return;
    keepForFrame(child);
    if (child->onStage_) child->onExit();
    if (withCleanup) child->cleanup();
    if (child->parent_ != this) return;  // one of its own hooks has moved it
    child->parent_ = nullptr;
    // Looked up only now, because the hooks above may have changed the list.
    children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
}

void Node::removeAllChildren(bool withCleanup) {
    forEachChild(*this, [&](Node& child) { removeChild(&child, withCleanup); });
}

void Node::removeFromParent(bool withCleanup) {
    if (parent_) parent_->removeChild(this, withCleanup);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const auto& node) { return node->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

ActionPtr Node::runAction(ActionPtr action) {
    action->start(this);
    if (std::ranges::find(actions_, action) == actions_.end()) actions_.push_back(action);
    if (onStage_) Director::get().scheduler().enlist(*this);
    return action;
}

void Node::stopAllActions() {
    actions_.clear();
}

void Node::stepActions(float dt) {
    for (const ActionPtr& action : actions_) action->step(dt);
    std::erase_if(actions_, [](const ActionPtr& action) { return action->isDone(); });
}

void Node::scheduleUpdate() {
    wantsUpdate_ = true;
    if (onStage_) Director::get().scheduler().enlist(*this);
}

void Node::onEnter() {
    onStage_ = true;
    Director::get().scheduler().enlist(*this);
    forEachChild(*this, [](Node& child) {
        // A sibling's hook may have removed this child and added it again, in which case `attach`
        // has already entered it.
        if (!child.onStage_) child.onEnter();
    });
}

void Node::onExit() {
    onStage_ = false;
    forEachChild(*this, [](Node& child) {
        if (child.onStage_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::visit(Canvas& canvas) {
    if (!visible_) return;
    const Affine outer = canvas.getTransform();
    canvas.setTransform(outer * getTransformToParent());
    bool drawn = false;
    if (!children_.empty()) {
        forEachChild(*this, [&](Node& child) {
            // The node draws itself just before its first child with z of 0 or more: with children
            // at -1, 0 and 2, it comes second.
            if (child.z_ >= 0 && !std::exchange(drawn, true)) draw(canvas);
            child.visit(canvas);
        });
    }
    if (!drawn) draw(canvas);
    canvas.setTransform(outer);
}

std::vector<Node*> Node::listFrontToBack() {
    std::vector<Node*> nodes;
    collectBackToFront(nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

// Keeps the drawing order of `visit`, but lists hidden nodes too.
void Node::collectBackToFront(std::vector<Node*>& nodes) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collectBackToFront(nodes);
    nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collectBackToFront(nodes);
}

}  // namespace engine
