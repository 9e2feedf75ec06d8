/*
 * Supplies profile pictures, with a placeholder for those not there yet, and sets them in a rimmed
 * square. createPortrait returns a sprite without a parent; addPortrait scales and places it,
 * hangs the rim on it and adds it to the row.
 */
#include "screens/common/Portrait.h"

#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "screens/common/Spinner.h"
#include "services/scores/PictureDataHolder.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

Sprite* createPortraitPlaceholder() {
    Sprite* placeholder = Sprite::create("tabmenunoprofilepic.png");
    const auto [w, h] = placeholder->getContentSize();
    startAtRandomAngle(addSpinner(placeholder, w / 2, h / 2, 0.8f, 0.8f));
    return placeholder;
}

}  // namespace

bool hasPortrait(const std::string& socialId) {
    return Settings::getSettingsSingleton()->getPictureDataHolder()->getPictureForId(socialId) != nullptr;
}

Sprite* createPortrait(const std::string& socialId) {
    Sprite* picture = Settings::getSettingsSingleton()->getPictureDataHolder()->createSpriteForId(socialId);
    return picture ? picture : createPortraitPlaceholder();
}

void addPortraitRim(Sprite* picture) {
    const auto [w, h] = picture->getContentSize();
    // Measured in the picture's own coordinates, as the rim is its child and scales with it. A
    // picture 112 wide and high gets a rim of 128.
    const float side = std::max(w, h) / kPortraitShare;
    PU::addSpriteMaxSizeNoAspect(picture, "portraitframe.png", w / 2, h / 2, side, side);
}

Sprite* addPortrait(Node* row, Sprite* picture, Vec2 at, float side, Vec2 anchor) {
    PU::scaleNodeMaxSize(picture, kPortraitShare * side, kPortraitShare * side);
    picture->setAnchorPoint({0.5f, 0.5f});
    // Goes from the anchor to the centre of the square: with side 100, anchor {0, 0} moves the
    // picture 50 right and 50 up from `at`, and {0.5, 0.5} leaves it there.
    picture->setPosition(at + (Vec2{0.5f, 0.5f} - anchor) * side);
    addPortraitRim(picture);
    return row->addChild(picture);
}

Sprite* getPhotoUpdateSprite(Node* row, Vec2 at, float side) {
    return addPortrait(row, createPortraitPlaceholder(), at, side);
}

}  // namespace aiora
