/*
 * Keeps a label and a heart on the scene at zero opacity, and makes them appear by restarting
 * their fades. Both nodes stay in place between messages, so showing and hiding are a matter of
 * opacity and actions.
 */
#include "game/hud/NextTargetMessage.h"

#include <initializer_list>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "game/hud/HudMotion.h"
#include "ui/Localization.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

NextTargetMessage::NextTargetMessage(const HudLayout& layout)
    : heartGap_(0.04f * layout.window.width),
      label_(layout.addText("", 0.32f, layout.at(0.55f, 0.32f), kMessageZ)),
      heart_(layout.addSprite("shopmenu/smallheart.png", layout.at(0.25f, 0.32f), kMessageZ)),
      labelAction_(act::sequence({act::delay(3), act::fadeTo(1, 0)})) {
    label_->setOpacity(0);
    heart_->setOpacity(0);
    heart_->setScale(0.5f * layout.unit);
    // The beat takes its scale from the heart, which must have been scaled before. Six beats of
    // two quarter seconds each last 3 seconds, as long as the label's delay, so both fade
    // together.
    const ActionPtr beat = heartbeat(heart_->getScale(), 0.05f * layout.unit, 0.25f);
    heartAction_ = act::sequence({act::repeat(beat, 6), act::fadeTo(1, 0)});
}

void NextTargetMessage::show(int targetScore) {
    label_->setString(Localization::getStr("nexttargetscore") + " " + std::to_string(targetScore));
    // The heart sits left of the centred text, whose width is known only once the new string is
    // set.
    heart_->setPositionX(label_->getPositionX() - PU::getW(label_) / 2 - heartGap_);
    flash(label_, labelAction_);
    flash(heart_, heartAction_);
}

void NextTargetMessage::hide() {
    for (Node* node : std::initializer_list<Node*>{label_, heart_}) {
        // Without this, a running fade would go on writing the opacity after it was set to 0.
        node->stopAllActions();
        node->setOpacity(0);
    }
}

}  // namespace aiora
