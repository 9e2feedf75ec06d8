/*
 * Places a marker on a vertical bar in proportion to the height, and keeps the figure level with
 * it. The constructor fixes everything horizontal, and show() then moves marker and label only
 * vertically, and only when the height has changed.
 */
#include "game/hud/HeightGauge.h"

#include <algorithm>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "ui/PU.h"

namespace aiora {
namespace {

// In interface units.
constexpr float kBarHeight = 0.07f * 1256.4f;
constexpr float kMarkerWidth = 0.07f * 310;
// The marker stops here.
constexpr int kTopMetres = 200;
// Between the figure and the marker's tip, which would otherwise overlap the figure's last digit.
constexpr float kLabelGap = 4;

}  // namespace

HeightGauge::HeightGauge(const HudLayout& layout, float topMargin)
    : bar_(layout.addSprite("heightindicatorbg.png", layout.at(0.98f, 1), kHudZ)),
      marker_(layout.addSprite("heightindicatorfg.png", layout.at(0.98f, 1), kHeightMarkerZ)),
      label_(layout.addNumber(0.3f, {1, 0.5f}, layout.at(0.965f, 1), kHudZ)) {
    // Anchored at its foot, the bar has its bottom edge as its y, from which show() measures
    // upwards. It is scaled first, because its place depends on its drawn height.
    bar_->setAnchorPoint({0.5f, 0});
    PU::scaleNodeMaxSize(bar_, layout.window.width, kBarHeight * layout.unit);
    bar_->setPositionY(layout.window.height - PU::getH(bar_) - topMargin);
    scaleToWidth(marker_, kMarkerWidth * layout.unit);
    label_->setPositionX(marker_->getPositionX() - PU::getW(marker_) / 2 - kLabelGap * layout.unit);
    show(0);
}

void HeightGauge::show(int height) {
    if (height == shown_) return;
    shown_ = height;

    // The marker uses the bar between 20 and 80 percent: 0 m gives 0.2, 100 m gives 0.5, and 200 m
    // or more gives 0.8. The figure still tells the true height.
    const float share = 0.2f + 0.6f * static_cast<float>(std::min(height, kTopMetres)) / kTopMetres;
    const float y = bar_->getPositionY() + share * PU::getH(bar_);
    marker_->setPositionY(y);
    label_->setPositionY(y);
    label_->setString(std::to_string(height));
}

void HeightGauge::setVisible(bool visible) {
    bar_->setVisible(visible);
    marker_->setVisible(visible);
    label_->setVisible(visible);
}

}  // namespace aiora
