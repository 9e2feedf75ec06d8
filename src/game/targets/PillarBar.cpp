/*
 * Makes the pieces that pillars are built of and returns them to a pool after use. The type
 * settles picture and density once, in the constructor, while initObject() sets what differs from
 * use to use: position, drawing order and whether the piece can move. After that the physics body
 * leads, and update() has the sprite follow it.
 */
#include "game/targets/PillarBar.h"

#include <array>

#include "engine/scene/Sprite.h"
#include "game/PoolManager.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "game/targets/PillarObjectPool.h"

namespace aiora {
namespace {

// The size of a plain piece on the sheet, in points.
constexpr float PILLAR_SPRITE_WIDTH_DIVISOR = 52.5f;
constexpr float PILLAR_SPRITE_HEIGHT_DIVISOR = 82;
constexpr float kFriction = 3;

struct PieceKind {
    // Kinds with one picture leave the other slots null, so pickVariant() must give 0 for them.
    std::array<const char*, 3> entries;
    float density;
    float heightFactor = 1;
};

// By PillarBarType.
constexpr std::array kPieceKinds{
    PieceKind{{"column_bottom"}, 10},
    PieceKind{{"column_middle", "pillarbar2", "pillarbar3"}, 2},
    PieceKind{{"column_top", "pillartop2", "pillartop3"}, 2},
    PieceKind{{"holvikaari4_trimmed"}, 2, 1.015f},
    PieceKind{{"patsas_atlas_trimmed", "patsas_ajattelija_trimmed", "patsas_trimmed"}, 3},
};

// Statues take turns, so that a round's three are all different.
int pickVariant(PillarBarType type) {
    // Kept for the program's whole run, so a new round goes on where the last one stopped.
    static unsigned statuesMade = 0;
    switch (type) {
        case PILLAR_BAR_MIDDLE:
        case PILLAR_BAR_TOP: return RandomEngine::randomIntS(0, 2);
        case PILLAR_BAR_STATUE: return static_cast<int>(statuesMade++ % 3);
        default: return 0;
    }
}

}  // namespace

PillarBar::PillarBar(GameEngine* engine, b2Vec2 size, PillarBarType type, PillarBarScale scale)
    : Zelk4Object(engine), type_(type), scale_(scale) {
    halfSize_ = screenMargin_ = 0.5f * size;
    const PieceKind& kind = kPieceKinds[type];
    initFromSheet(kind.entries[pickVariant(type)],
                  {size.x / PILLAR_SPRITE_WIDTH_DIVISOR, size.y * kind.heightFactor / PILLAR_SPRITE_HEIGHT_DIVISOR});
    setMaterial(kind.density, kFriction);
}

// Higher pieces are drawn over lower ones.
int PillarBar::calculateZOrderForBar(float y) {
    // A piece at y = 50 gets 20 - 30 = -10 and one at 25 gets -20. The fraction is dropped, so
    // pieces close in height may share a value.
    return static_cast<int>(y / 2.4f) - 30;
}

void PillarBar::initObject(b2Vec2 position, bool fixed) {
    // Set at each use, since a piece from the pool may have been of the other body type before. A
    // bottom piece is static whatever the caller asks.
    body_->SetType(fixed || type_ == PILLAR_BAR_BOTTOM ? b2_staticBody : b2_dynamicBody);
    // It may have left the round dark, in a flash of lightning.
    sprite_->setColor({255, 255, 255});
    place(position, calculateZOrderForBar(position.y));
    engine_->addObject(this);
}

void PillarBar::releaseObject() {
    engine_->getPoolManager()->pillars().releaseObject(this);
    release();
}

void PillarBar::setToCollideWithPlayer() {
    // Both filters get CAT_ALL, so the change is not limited to the player.
    setCollisionFilters(CAT_ALL, CAT_ALL);
}

void PillarBar::update(float /*dt*/) {
    followBodyIfVisible();
}

bool PillarBar::isRemoved() {
    return isOutsideScreenX_FromLeft(1);
}

bool PillarBar::isOutsideScreenX_FromLeft(float widthFactor) const {
    // The right edge has to be past the limit: with the camera at 100 and a width of 40, factor 1
    // puts that limit at 100 - 40 - 5 = 55.
    return getPosition().x + halfSize_.x <
           camera().getCameraLocation().x - widthFactor * camera().getCameraSize().x - 5;
}

bool PillarBar::isOutsideScreenX_FromRight(float widthFactor) const {
    return getPosition().x + halfSize_.x > camera().getCameraLocation().x + widthFactor * camera().getCameraSize().x;
}

}  // namespace aiora
