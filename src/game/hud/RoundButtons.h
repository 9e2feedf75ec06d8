#pragma once

#include <functional>

#include "game/hud/HudLayout.h"

namespace engine {
class Menu;
class MenuItemImage;
class ProgressTimer;
}  // namespace engine

namespace aiora {

// The two things to press in a round: pause, and the glider with the gauge of its flight time.
// They stand in the corners on the left, away from where the rope is aimed.
class RoundButtons {
public:
    using Handler = std::function<void()>;

    // As the buttons' tags.
    enum ButtonId { kPause = 9001, kGlider };

    // Without a glider handler there is no glider button.
    RoundButtons(const HudLayout& layout, Handler onPause, Handler onGlider);

    void setPauseEnabled(bool enabled);
    void setEnabled(bool enabled);
    void hide();

    void showGliderOpen(bool open);
    void showGliderTime(float fractionLeft);

private:
    void addPauseButton(const HudLayout& layout, Handler onPause);
    void addGliderButton(const HudLayout& layout, Handler onGlider);

    engine::Menu* menu_;
    engine::MenuItemImage* pause_ = nullptr;
    engine::MenuItemImage* glider_ = nullptr;
    engine::ProgressTimer* gliderGauge_ = nullptr;
};

}  // namespace aiora
