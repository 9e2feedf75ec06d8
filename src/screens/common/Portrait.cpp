#include "screens/common/Portrait.h"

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

Sprite* addPortrait(Node* row, Sprite* picture, Vec2 corner, float side) {
    PU::scaleNodeMaxSize(picture, side, side);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(corner);
    return row->addChild(picture);
}

Sprite* getPhotoUpdateSprite(Node* row, Vec2 corner, float side) {
    return addPortrait(row, createPortraitPlaceholder(), corner, side);
}

}  // namespace aiora
