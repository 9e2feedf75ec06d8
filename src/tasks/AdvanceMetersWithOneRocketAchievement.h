#pragma once

#include "tasks/Achievement.h"

namespace aiora {

// Asks for a gain in score on a single rocket. The measurement starts when a rocket is seen burning and goes on
// through the free flight after it, up to the next rocket, the glider or the rope.
class AdvanceMetersWithOneRocketAchievement final : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine* gameEngine) override;

private:
    // Answers true, and changes nothing, when the measurement that ends here has reached the target.
    bool resetOrStartCounters(GameEngine* gameEngine);
    bool flewFarEnough(GameEngine* gameEngine) const;

    bool counting_ = false;
    int startScore_ = 0;
    int rocketsUsedAtStart_ = 0;
};

}  // namespace aiora
