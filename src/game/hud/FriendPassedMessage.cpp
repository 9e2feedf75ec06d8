/*
 * Puts two portraits and a caption on the scene and runs prepared actions on them. The actions are
 * built once and run again at each show, while the portrait sprites are replaced each time.
 * Portraits and caption finish fading together, five seconds after the start.
 */
#include "game/hud/FriendPassedMessage.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/SystemLabel.h"
#include "game/hud/HudMotion.h"
#include "ui/Localization.h"

namespace aiora {
using namespace engine;

namespace {

// In fractions of the window's height.
constexpr float kPortraitY = 0.07f;
constexpr float kCaptionY = kPortraitY + 0.1f;
// The outline of the bitmap fonts.
constexpr Color kInk{59, 36, 22};

}  // namespace

// The portraits' actions are measured by layout_, which therefore has to be declared before them.
FriendPassedMessage::FriendPassedMessage(const HudLayout& layout)
    : layout_(layout),
      own_(makePortrait(-1)),
      friend_(makePortrait(1)),
      caption_(layout.scene->addChild(SystemLabel::create("", "verdana", 72), kMessageZ)),
      captionAction_(act::sequence({act::delay(4.5f), act::fadeTo(0.5f, 0)})) {
    caption_->setColor({240, 240, 50});
    caption_->setOpacity(0);
    caption_->setOutline(kInk, 6);
    caption_->setPosition(layout.at(0.5f, kCaptionY));
}

// The player arcs over the friend, who slips underneath.
FriendPassedMessage::Portrait FriendPassedMessage::makePortrait(float side) const {
    // The left portrait (side -1) starts at 0.45 of the width and moves by +0.1 to 0.55, its path
    // bent upwards. For side 1 both signs flip, so it travels left and bends downwards.
    const ActionPtr swap = act::bezierBy(1, {0, 0}, layout_.at(0.1f, 0.07f) * -side, layout_.at(0.1f, 0) * -side);
    return {side, act::sequence({act::delay(0.5f), swap, act::delay(3), act::fadeTo(0.5f, 0)})};
}

// The caption's text is set before its scale, because the scale depends on the new width. In a
// window 800 wide, a text 2000 wide gets at most 760 / 2000 = 0.38.
void FriendPassedMessage::show(Sprite* ownPortrait, Sprite* friendPortrait, const std::string& friendName) {
    showPortrait(own_, ownPortrait);
    showPortrait(friend_, friendPortrait);
    caption_->setString(Localization::getStrReplace("passedfriendscore", "%s", friendName));
    // A name can be of any length.
    caption_->setScale(
        std::min(0.4f * layout_.fontScale(), 0.95f * layout_.window.width / caption_->getContentSize().width));
    flash(caption_, captionAction_);
}

void FriendPassedMessage::showPortrait(Portrait& portrait, Sprite* picture) {
    // The sprite of the previous show leaves the scene here, or it would stay there unseen under
    // the new one.
    layout_.scene->removeChild(portrait.sprite);
    portrait.sprite =
        layout_.scene->addChild(picture ? picture : Sprite::create("tabmenunoprofilepic.png"), kPortraitZ);
    scaleToWidth(portrait.sprite, 0.3f * 128 * layout_.unit);
    portrait.sprite->setPosition(layout_.at(0.5f + 0.05f * portrait.side, kPortraitY));
    portrait.sprite->runAction(portrait.action);
}

}  // namespace aiora
