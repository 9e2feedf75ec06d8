/*
 * Builds the small motions that the widgets share, and restarts a node's fade from full opacity.
 */
#include "game/hud/HudMotion.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "ui/Motion.h"

namespace aiora {
using namespace engine;

ActionPtr heartbeat(float scale, float swell, float seconds) {
    // The scales are absolute, so repeated beats do not drift.
    return smooth(act::sequence({act::scaleTo(seconds, scale + swell), act::scaleTo(seconds, scale - swell)}));
}

ActionPtr nudgeForever(float distance) {
    return act::repeatForever(smooth(thereAndBack(act::moveBy(0.3f, {distance, 0}))));
}

void flash(Node* node, const ActionPtr& fade) {
    // A fade still running from an earlier call would pull the opacity down again.
    node->stopAllActions();
    node->setOpacity(255);
    node->runAction(fade);
}

}  // namespace aiora
