#pragma once

#include "engine/core/Notifications.h"
#include "engine/scene/Application.h"

namespace aiora {

// Starts the first scene, and carries the game through an interruption in a fixed order.
// The hub is built by the first menu, so every notice also works without it.
class GameApplication final : public engine::Application {
public:
    bool appLaunched() override;
    void appEnteredBackground() override;
    void appEnteringForeground() override;

private:
    engine::notifications::Subscription saveProblemWatch_;
};

}  // namespace aiora
