/*
 * Builds the widgets of the round and switches them as a group. A panel calls for withdraw() and
 * later restore(), while hideControls() takes away only the buttons and the boost gauges.
 */
#include "game/hud/HeadsUpDisplay.h"

#include <utility>

#include "ui/Localization.h"

namespace aiora {

// The height gauge hangs below the coin counter by 1.1 times that counter's height, so coins must
// be initialised before height. Member order decides this, not the order of this list.
HeadsUpDisplay::HeadsUpDisplay(const HudLayout& layout, Level level, IPlomButtonListener* bannerListener,
                               RoundButtons::Handler onPause, RoundButtons::Handler onGlider)
    : coins(layout),
      height(layout, 1.1f * coins.getShownHeight()),
      nextTarget(layout),
      friendPassed(layout),
      rocketHint(layout.addText(Localization::getStr("rocketinfo"), 0.35f, layout.at(0.5f, 0.85f), kRocketHintZ)),
      buttons(layout, std::move(onPause), std::move(onGlider)),
      banner(layout, bannerListener),
      magnet(layout, "magneetti_off.png", "magneetti_on.png", 0.57f),
      powerRope(layout, "powerrope_off.png", "powerrope_on.png", 0.43f),
      lightRays(layout, level),
      ropes(layout) {
    rocketHint->setColor({255, 255, 0});
    rocketHint->setVisible(false);
}

void HeadsUpDisplay::withdraw() {
    coins.setVisible(false);
    height.setVisible(false);
    ropes.setWithdrawn(true);
    buttons.setEnabled(false);
    rocketHint->setVisible(false);
    magnet.hide();
    powerRope.hide();
    banner.withdraw();
    // This cuts the message off for good: restore() does not bring it back, and it waits for its
    // next show().
    nextTarget.hide();
}

// The rocket hint and the boost gauges come back with the next frame, if they are due.
void HeadsUpDisplay::restore() {
    coins.setVisible(true);
    height.setVisible(true);
    ropes.setWithdrawn(false);
    buttons.setEnabled(true);
}

// The menu stays invisible even if restore() enables the buttons again afterwards.
void HeadsUpDisplay::hideControls() {
    buttons.hide();
    magnet.hide();
    powerRope.hide();
}

}  // namespace aiora
