#include "screens/common/Portrait.h"

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "screens/common/Spinner.h"
#include "services/PictureDataHolder.h"

namespace aiora {

using namespace engine;

namespace {

auto findPicture(const std::string& socialId) {
    return Settings::getSettingsSingleton()->getPictureDataHolder()->getPictureForId(socialId);
}

}  // namespace

bool hasPortrait(const std::string& socialId) {
    return findPicture(socialId) != nullptr;
}

Sprite* createPortrait(const std::string& socialId) {
    const auto picture = findPicture(socialId);
    return picture ? Sprite::create(Texture::create(*picture)) : createPortraitPlaceholder();
}

Sprite* createPortraitPlaceholder() {
    Sprite* placeholder = Sprite::create("tabmenunoprofilepic.png");
    const auto [w, h] = placeholder->getContentSize();
    startAtRandomAngle(addSpinner(placeholder, w / 2, h / 2, 0.8f, 0.8f));
    return placeholder;
}

}  // namespace aiora
