#pragma once

#include "engine/actions/Action.h"
#include "game/hud/HudLayout.h"

namespace aiora {

// Names the score that earns the next life, beside a beating heart, and fades after a few seconds.
// It shows before the launch and again each time a target is reached.
class NextTargetMessage {
public:
    explicit NextTargetMessage(const HudLayout& layout);

    void show(int targetScore);
    void hide();

private:
    float heartGap_;
    engine::BitmapLabel* label_;
    engine::Sprite* heart_;
    engine::ActionPtr labelAction_;
    engine::ActionPtr heartAction_;
};

}  // namespace aiora
