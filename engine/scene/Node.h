#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Action;
class Canvas;
using ActionPtr = std::shared_ptr<Action>;

// One element of the scene tree: a box with a place in its parent, children, actions and hooks.
// The tree may be changed from any hook, because a new or removed node lives at least to the end of the frame.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    // The position counts from the bottom-left corner of the parent's content box and places the anchor.
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkew(Vec2 degrees);
    void setSkewX(float degrees) { setSkew({degrees, skew_.y}); }
    void setSkewY(float degrees) { setSkew({skew_.x, degrees}); }
    Vec2 getSkew() const { return skew_; }

    // In fractions of the content size.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }
    // When set, as it is for layers, the position places the bottom-left corner and the anchor is only the pivot.
    void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

    Affine getTransformToParent() const;
    Affine getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getTransformToWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getTransformToWorld().inverted().apply(worldPoint); }
    // In the parent's space.
    Rect getBoundingBox() const { return getTransformToParent().apply(Rect({}, contentSize_)); }

    // Visibility passes to the children; colour and opacity do not.
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    bool isVisibleWithAncestors() const;
    virtual void setColor(Color color) { color_ = color; }
    Color getColor() const { return color_; }
    // Truncated and limited to 0..255.
    void setOpacity(float opacity) { opacity_ = Color::channel(opacity); }
    int getOpacity() const { return opacity_; }

    // Answers the child. One that already has a parent leaves it first, keeping its actions.
    template <class T>
    T* addChild(T* child, int z = 0) {
        attach(child, z);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z, int tag) {
        child->setTag(tag);
        return addChild(child, z);
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z = 0) {
        return addChild(child.get(), z);
    }
    // Clean-up stops the actions and per-frame hooks of the child's whole tree. Null, or a stranger, is ignored.
    void removeChild(Node* child, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);
    Node* getParent() const { return parent_; }
    // In drawing order: by z, and equal z in the order added.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    int getZOrder() const { return z_; }

    // Starts the action, from its beginning, and answers it. It advances only while the node is on stage.
    ActionPtr runAction(ActionPtr action);
    void stopAllActions();

    void scheduleUpdate();
    void unscheduleUpdate() { wantsUpdate_ = false; }
    virtual void update(float /*dt*/) {}

    // An override calls its base's version, which passes the notice on to the children.
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    bool isOnStage() const { return onStage_; }

    // The drawing pass over this node and its children; it also runs while the director is paused.
    // A hidden node is visited too, and draws nothing.
    virtual void visit(Canvas& canvas);
    // This node alone, in its own space.
    virtual void draw(Canvas& /*canvas*/) {}

    // A node gets the input that it asks for while it is on stage, whether it is visible or not.
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // True claims the touch: no other handler hears of it, and this node gets the rest of it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onTouchesBegan(Touches /*touches*/) {}
    virtual void onTouchesMoved(Touches /*touches*/) {}
    virtual void onTouchesEnded(Touches /*touches*/) {}
    virtual void onTouchesCancelled(Touches /*touches*/) {}
    virtual void onBackKey() {}

    // This node and all below it, the one drawn last first.
    std::vector<Node*> listFrontToBack();

protected:
    virtual void onScaleChanged() {}

private:
    friend class Scheduler;

    void attach(Node* child, int z);
    void stepActions(float dt);
    void updateShape();
    void collectBackToFront(std::vector<Node*>& nodes);

    Vec2 position_, anchor_, skew_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Affine shape_;  // scale, skew and rotation, kept because sines are dear
    Size contentSize_;
    Color color_;
    std::uint8_t opacity_ = 255;
    int z_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<ActionPtr> actions_;
    TouchMode touchMode_ = TouchMode::None;
    bool backKeyEnabled_ = false;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    bool onStage_ = false;
    bool wantsUpdate_ = false;
    bool listedForActions_ = false;
    bool listedForUpdate_ = false;
};

}  // namespace engine
