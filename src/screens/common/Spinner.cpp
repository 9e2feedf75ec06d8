#include "screens/common/Spinner.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/round/RandomEngine.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

// A turn counts from the angle at which it begins, so an earlier one is stopped.
void spin(Node* wheel) {
    wheel->stopAllActions();
    wheel->runAction(act::repeatForever(act::rotateBy(1, 360)));
}

}  // namespace

Sprite* addSpinner(Node* parent, float x, float y, float fw, float fh, int z) {
    Sprite* spinner = PU::addSprite(parent, "loading.png", x, y, fw, fh, 0.5f, 0.5f, z);
    spin(spinner);
    return spinner;
}

Sprite* addBusySpinner(Node* panel, int z) {
    const auto [w, h] = panel->getContentSize();
    return addSpinner(panel, w / 2, h / 2, 0.1f, 0.15f, z);
}

Sprite* startAtRandomAngle(Sprite* spinner) {
    spinner->setRotation(RandomEngine::randomIntS() % 360);
    spin(spinner);
    return spinner;
}

}  // namespace aiora
