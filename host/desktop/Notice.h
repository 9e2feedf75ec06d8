#pragma once

#include <chrono>
#include <string>

#include "engine/scene/Layer.h"

namespace aiora {

// A plain box of text over the running scene, where a phone would open a screen of its own.
// A click dismisses it, and it goes by itself once there has been time to read it.
class Notice : public engine::ColorLayer {
public:
    // Takes the place of a notice that is still showing.
    static void show(const std::string& text);
    explicit Notice(const std::string& text);

    bool onTouchBegan(const engine::Touch& touch) override;
    void visit(engine::Canvas& canvas) override;

private:
    // By the real clock, because the director may be paused.
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace aiora
