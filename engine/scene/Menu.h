#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"

namespace engine {

class Sprite;

// A picture that acts when a finger is lifted on it, and shows a second picture while it is held.
// It is anchored at its centre, and must be the child of a Menu.
class MenuItemImage : public Node {
public:
    static MenuItemImage* create(std::string_view normalFile, std::string_view pressedFile,
                                 std::function<void()> action);
    MenuItemImage(Sprite* normal, Sprite* pressed, std::function<void()> action);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setPressed(bool pressed);
    void activate() const;

private:
    Sprite* normal_;
    Sprite* pressed_;
    std::function<void()> action_;
    bool enabled_ = true;
};

// A layer that claims the touches on its items, and follows the finger from one item to another.
class Menu : public Layer {
public:
    static Menu* create();
    Menu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItemImage* itemAt(Vec2 location) const;
    void hold(MenuItemImage* item);

    Ref<MenuItemImage> held_;
};

}  // namespace engine
