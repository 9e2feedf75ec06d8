/*
 * Moves profile pictures from the thread that receives them to the sprites on screen, with one
 * lock over both stores. addNewImageToModel() fills incoming_, and the lookups read only
 * pictures_, so a picture stays invisible until update() has run. The sprite methods go through
 * getPictureForId() and take no lock themselves.
 */
#include "services/scores/PictureDataHolder.h"

#include <algorithm>

#include "app/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "model/Character.h"
#include "services/scores/ScoreDataForGame.h"

namespace aiora {

using namespace engine;

void PictureDataHolder::addNewImageToModel(const std::string& socialId, std::shared_ptr<const Image> picture) {
    const std::lock_guard lock(pictureLock_);
    // A slot that update() has not emptied keeps its picture and the new one is dropped: of 51
    // arrivals between two updates, the last is lost.
    std::optional<PictureData>& slot = incoming_[nextSlot_];
    nextSlot_ = (nextSlot_ + 1) % kRingSize;
    if (!slot) slot = PictureData{socialId, std::move(picture)};
}

void PictureDataHolder::update() {
    const std::lock_guard lock(pictureLock_);
    for (std::optional<PictureData>& slot : incoming_) {
        if (slot && std::ranges::find(pictures_, slot->socialId, &PictureData::socialId) == pictures_.end()) {
            pictures_.push_back(std::move(*slot));
        }
        slot.reset();
    }
}

const Image* PictureDataHolder::getPictureForId(const std::string& socialId) const {
    const std::lock_guard lock(pictureLock_);
    const auto found = std::ranges::find(pictures_, socialId, &PictureData::socialId);
    // The pointer outlives the lock because entries of pictures_ are never removed and a
    // shared_ptr holds each image, so growth of the vector does not move it.
    return found == pictures_.end() ? nullptr : found->picture.get();
}

Sprite* PictureDataHolder::createSpriteForId(const std::string& socialId) const {
    const Image* picture = getPictureForId(socialId);
    return picture ? Sprite::create(Texture::create(*picture)) : nullptr;
}

Sprite* PictureDataHolder::createSpriteForFaboID(const ScoreDataForGame& entry) const {
    if (Sprite* sprite = createSpriteForId(entry.socialId)) return sprite;
    if (entry.own) return Settings::getSettingsSingleton()->getCharacter()->getThumbnailSprite();
    return Sprite::create("tabmenunoprofilepic.png");
}

void PictureDataHolder::reloadSpriteForFaboID(const ScoreDataForGame& entry, Sprite* sprite) const {
    if (const Image* picture = getPictureForId(entry.socialId)) sprite->setTexture(Texture::create(*picture));
}

}  // namespace aiora
