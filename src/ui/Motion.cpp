/*
 * Builds looping node animations by easing a relative action, pairing it with its reverse and
 * repeating the pair.
 */
#include "ui/Motion.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace aiora {

using namespace engine;

ActionPtr smooth(ActionPtr action) {
    return act::easeInOut(std::move(action), 2);
}

ActionPtr thereAndBack(const ActionPtr& action) {
    return act::sequence({action, act::reverse(action)});
}

void pulseForever(Node* node, float factor, float seconds, float restSeconds) {
    // Easing comes before the reversal, so each half has its own ease; seconds 0.5 with
    // restSeconds 1 gives a 2-second round.
    const ActionPtr pulse = thereAndBack(smooth(act::scaleBy(seconds, factor)));
    node->runAction(act::repeatForever(restSeconds > 0 ? act::sequence({pulse, act::delay(restSeconds)}) : pulse));
}

void rockForever(Node* node, float degrees) {
    node->runAction(act::repeatForever(thereAndBack(act::easeSineInOut(act::rotateBy(1, degrees)))));
}

}  // namespace aiora
