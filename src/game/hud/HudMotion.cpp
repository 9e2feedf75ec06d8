#include "game/hud/HudMotion.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace aiora {
using namespace engine;

ActionPtr heartbeat(float scale, float swell, float seconds) {
    return act::easeInOut(act::sequence({act::scaleTo(seconds, scale + swell), act::scaleTo(seconds, scale - swell)}), 2);
}

ActionPtr nudgeForever(float distance) {
    const ActionPtr poke = act::moveBy(0.3f, {distance, 0});
    return act::repeatForever(act::easeInOut(act::sequence({poke, act::reverse(poke)}), 2));
}

void flash(Node* node, const ActionPtr& fade) {
    node->stopAllActions();
    node->setOpacity(255);
    node->runAction(fade);
}

}  // namespace aiora
