#pragma once

#include <array>

#include "engine/core/Ref.h"

namespace engine {
class BitmapLabel;
}

namespace aiora {

class GameEngine;
class Player;

// Pays coins for the free flight between two ropes: for every moment in the air after the third second, and for every
// somersault. It also shows both bonuses on the screen.
class SwingBonusEngine {
public:
    SwingBonusEngine(GameEngine* engine, Player* player);

    void playerStartsFlying();
    void playerStartsHanging();
    void update(float dt);
    int getTotalFlipAmount() const { return totalFlips_; }
    // A panel stops the clocks that would take the bonuses' notices away, which are over by the time it closes.
    void hideNotices();

private:
    int getLevelMultiplier() const;
    void updateLabelTimer(float dt);
    void removeAirLabels();
    void countAirTime(float dt);
    void countFlips();
    void updateAirBonus();
    void initAndShowAirBonus();
    void showFlipEffect();

    GameEngine* engine_;
    Player* player_;
    bool inAir_ = false;
    float airTime_ = 0;
    int airSteps_ = 0;
    float takeoffAngle_ = 0;
    int flips_ = 0;
    int totalFlips_ = 0;

    float textScale_;
    float labelTimer_ = -1;
    std::array<engine::Ref<engine::BitmapLabel>, 2> airLabels_;
    engine::Ref<engine::BitmapLabel> flipLabel_;
};

}  // namespace aiora
