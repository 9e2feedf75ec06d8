/*
 * Holds an effect's sprites under one node, which moves, shows and leaves the stage as a unit.
 * setBaseLocation moves the node with its tile, then reseeds and calls the subclass's animate.
 */
#include "game/scenery/Effect.h"

#include "engine/scene/Sprite.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "game/scenery/BackgroundEngine.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

Effect::Effect(GameEngine* engine, Sprite* tile, int z)
    : engine_(engine),
      node_(Node::create()),
      tileSize_(PU::getW(tile), PU::getH(tile)),
      seed_(RandomEngine::randomIntS()),
      z_(z) {}

Effect::~Effect() {
    node_->removeFromParent();
}

void Effect::addToBackground(BackgroundEngine* owner) {
    owner->addChildNode(node_, z_);
}

void Effect::removeFromBackground(BackgroundEngine* owner) {
    owner->removeChildNode(node_);
}

void Effect::addToSprite(Sprite* sprite) {
    sprite->addChild(node_, z_);
}

void Effect::setVisibleToSpriteEtc(bool visible) {
    node_->setVisible(visible);
}

void Effect::setBaseLocation(Vec2 centre) {
    // The node's origin is the tile's lower left corner, half a tile from the centre.
    node_->setPosition(centre - inTile(0.5f, 0.5f));
    PU::setRandomSeed(seed_);
    animate(engine_->getEffectTime());
}

Sprite* Effect::addSprite(const char* picture, int z) {
    return node_->addChild(Sprite::create(picture), z);
}

unsigned Effect::ticksAt(float time, float perSecond) {
    // A negative float cast straight to unsigned is undefined; through long long, -1.5 becomes -1
    // and then wraps.
    return static_cast<unsigned>(static_cast<long long>(time * perSecond));
}

}  // namespace aiora
