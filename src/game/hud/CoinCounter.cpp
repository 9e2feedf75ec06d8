/*
 * Writes the coin count as a zero-padded figure with the coin glyph behind it, and rebuilds the
 * text only when the count changes.
 */
#include "game/hud/CoinCounter.h"

#include <fmt/core.h>

#include "engine/text/BitmapLabel.h"
#include "ui/PU.h"

namespace aiora {

CoinCounter::CoinCounter(const HudLayout& layout)
    : label_(layout.addNumber(0.35f, {1, 0.5f}, layout.at(0.99f, 1) - engine::Vec2(0, 22 * layout.unit), kHudZ)) {
    show(0);
}

void CoinCounter::show(int coins) {
    // The remembered count starts empty, so the constructor's show(0) gets through.
    if (coins == shown_) return;
    shown_ = coins;
    label_->setString(fmt::format("{:04} {}", coins, PU::coinChar()));
}

void CoinCounter::setVisible(bool visible) {
    label_->setVisible(visible);
}

float CoinCounter::getShownHeight() const {
    return PU::getH(label_);
}

}  // namespace aiora
