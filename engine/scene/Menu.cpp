/*
 * Turns touches into presses of picture buttons. The touch callbacks find the item under the
 * finger and pass it to `hold`, which keeps at most one item pressed, and lifting the finger runs
 * that item's action.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view pressedFile,
                                     std::function<void()> action) {
    return make<MenuItemImage>(Sprite::create(normalFile), Sprite::create(pressedFile), std::move(action));
}

MenuItemImage::MenuItemImage(Sprite* normal, Sprite* pressed, std::function<void()> action)
    : normal_(addChild(normal)), pressed_(addChild(pressed)), action_(std::move(action)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(normal->getContentSize());
    normal->setAnchorPoint({});
    pressed->setAnchorPoint({});
    setPressed(false);
}

void MenuItemImage::setPressed(bool pressed) {
    normal_->setVisible(!pressed);
    pressed_->setVisible(pressed);
}

void MenuItemImage::activate() const {
    if (enabled_ && action_) action_();
}

Menu* Menu::create() {
    return make<Menu>();
}

Menu::Menu() {
    setTouchMode(TouchMode::OneByOne);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (held_ || !isVisibleWithAncestors()) return false;
    hold(itemAt(touch.location));
    return held_;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Off the items this holds null, but the touch stays claimed, so sliding back presses an item
    // again.
    hold(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    // The reference keeps the item alive through its own action, which may remove it from the
    // menu. Letting go comes first, so the action finds nothing held.
    const Ref<MenuItemImage> item = held_;
    hold(nullptr);
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    hold(nullptr);
}

MenuItemImage* Menu::itemAt(Vec2 location) const {
    // The items' bounding boxes are in their parent's space, which is this menu's own space.
    const Vec2 point = convertToNodeSpace(location);
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItemImage*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().contains(point)) return item;
    }
    return nullptr;
}

void Menu::hold(MenuItemImage* item) {
    if (held_) held_->setPressed(false);
    held_ = item;
    if (held_) held_->setPressed(true);
}

}  // namespace engine
