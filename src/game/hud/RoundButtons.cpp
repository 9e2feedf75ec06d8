/*
 * Builds a menu with a pause button and, if the round supplies a handler for it, a glider button
 * under a radial gauge. The gauge is a separate node on the scene, so hiding or updating the
 * glider has to address both. The pause button always exists, whereas the glider's two pointers
 * are checked before each later use.
 */
#include "game/hud/RoundButtons.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

namespace {

constexpr float kEdgeMargin = 3;
// The buttons' sizes count from a window of this height.
constexpr float kDesignHeight = 320;
// The share of a full turn that the glider's picture fills.
constexpr float kGliderSweepPercent = 93;

}  // namespace

RoundButtons::RoundButtons(const HudLayout& layout, Handler onPause, Handler onGlider)
    : menu_(layout.scene->addChild(Menu::create(), kButtonZ)) {
    // With the menu at the origin, positions inside it equal positions in the scene, which lets
    // the gauge copy the glider button's position.
    menu_->setPosition(0, 0);
    addPauseButton(layout, std::move(onPause));
    if (onGlider) addGliderButton(layout, std::move(onGlider));
}

void RoundButtons::addPauseButton(const HudLayout& layout, Handler onPause) {
    constexpr std::string_view kPicture = "buttons/button_pause.png";
    pause_ = menu_->addChild(MenuItemImage::create(kPicture, kPicture, std::move(onPause)), 0, kPause);
    // The scale follows the window's height: 0.35 at 320 and 0.7 at 640.
    pause_->setScale(0.35f * layout.window.height / kDesignHeight);
    // Taking the longer side gives the same inset from the left and the top, and keeps the button
    // inside the window.
    const float inset = std::max(PU::getW(pause_), PU::getH(pause_)) / 2 + kEdgeMargin;
    pause_->setPosition(inset, layout.window.height - inset);
}

void RoundButtons::addGliderButton(const HudLayout& layout, Handler onGlider) {
    constexpr std::string_view kPicture = "liidokki_off.png";
    glider_ = menu_->addChild(MenuItemImage::create(kPicture, kPicture, std::move(onGlider)), 0, kGlider);
    scaleToWidth(glider_, 0.2f * 256 * layout.window.height / kDesignHeight);
    glider_->setPosition(PU::getW(glider_) / 2 + kEdgeMargin, 50 * layout.unit);

    gliderGauge_ = layout.scene->addChild(ProgressTimer::create("liidokki_on.png"), kGliderGaugeZ);
    gliderGauge_->setRotation(15);
    // Scale and position are copied from the finished button, so the button has to be laid out
    // first.
    gliderGauge_->setScale(glider_->getScale());
    gliderGauge_->setPosition(glider_->getPosition());
    gliderGauge_->setPercentage(100);
}

// Leaves the glider button as it is, unlike setEnabled().
void RoundButtons::setPauseEnabled(bool enabled) {
    pause_->setEnabled(enabled);
}

void RoundButtons::setEnabled(bool enabled) {
    pause_->setEnabled(enabled);
    if (glider_) glider_->setEnabled(enabled);
}

void RoundButtons::hide() {
    setEnabled(false);
    menu_->setVisible(false);
    // The gauge is no child of the menu, so it does not vanish with it.
    if (gliderGauge_) gliderGauge_->setVisible(false);
}

// The pressed look marks an open glider, and a round without a glider ignores the call.
void RoundButtons::showGliderOpen(bool open) {
    if (glider_) glider_->setPressed(open);
}

void RoundButtons::showGliderTime(float fractionLeft) {
    // Half the time left gives 46.5 percent of the circle, and a full glider 93.
    if (gliderGauge_) gliderGauge_->setPercentage(fractionLeft * kGliderSweepPercent);
}

}  // namespace aiora
