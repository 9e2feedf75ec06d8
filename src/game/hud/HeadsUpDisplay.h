#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/hud/BoostGauge.h"
#include "game/hud/CoinCounter.h"
#include "game/hud/FriendPassedMessage.h"
#include "game/hud/HeightGauge.h"
#include "game/hud/LightRays.h"
#include "game/hud/NextTargetMessage.h"
#include "game/hud/RopeCounter.h"
#include "game/hud/RoundButtons.h"
#include "game/hud/TaskBanner.h"

namespace aiora {

// Everything that a round draws over the world. The widgets know nothing of the round: the game scene tells each what
// to show. They are built in this order, which is also their drawing order within one z.
struct HeadsUpDisplay {
    HeadsUpDisplay(const HudLayout& layout, Level level, IPlomButtonListener* bannerListener,
                   RoundButtons::Handler onPause, RoundButtons::Handler onGlider);

    // Clears the screen for a panel, and comes back after it.
    void withdraw();
    void restore();
    // For good, at the end of the round.
    void hideControls();

    CoinCounter coins;
    HeightGauge height;
    NextTargetMessage nextTarget;
    FriendPassedMessage friendPassed;
    engine::BitmapLabel* rocketHint;
    RoundButtons buttons;
    TaskBanner banner;
    BoostGauge magnet;
    BoostGauge powerRope;
    LightRays lightRays;
    RopeCounter ropes;
};

}  // namespace aiora
