/*
 * Creates sprites and labels, hands them to the scene and returns them placed and scaled for the
 * widgets to keep.
 */
#include "game/hud/HudLayout.h"

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

Sprite* HudLayout::addSprite(std::string_view picture, Vec2 position, int z) const {
    Sprite* sprite = scene->addChild(Sprite::create(picture), z);
    sprite->setPosition(position);
    return sprite;
}

// With a unit of 1.5 and a font factor of 1, a size of 0.35 becomes a scale of 0.525.
BitmapLabel* HudLayout::addText(std::string_view text, float size, Vec2 position, int z) const {
    BitmapLabel* label = scene->addChild(BitmapLabel::create(text, PU::getDefaultFont()), z);
    label->setScale(size * fontScale());
    label->setPosition(position);
    return label;
}

// The anchor is the point that stays put as the digits change: at {1, 0.5} the number grows to the
// left.
BitmapLabel* HudLayout::addNumber(float size, Vec2 anchor, Vec2 position, int z) const {
    BitmapLabel* label = scene->addChild(BitmapLabel::create("0", PU::getNumbersFont()), z);
    label->setScale(size * fontScale());
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

void scaleToWidth(Node* node, float width) {
    const float ownWidth = node->getContentSize().width;
    // A picture without width keeps its scale, which avoids a division by zero.
    if (ownWidth > 0) node->setScale(width / ownWidth);
}

}  // namespace aiora
