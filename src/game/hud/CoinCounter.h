#pragma once

#include <optional>

#include "game/hud/HudLayout.h"

namespace aiora {

// The coins collected in this round, in the top right corner.
// It keeps four digits from the start, so that the corner does not jump as the count grows.
class CoinCounter {
public:
    explicit CoinCounter(const HudLayout& layout);

    void show(int coins);
    void setVisible(bool visible);
    float getShownHeight() const;

private:
    engine::BitmapLabel* label_;
    std::optional<int> shown_;
};

}  // namespace aiora
