/*
 * Derives a pet's pictures, texts and ownership entry from its two name strings, and builds its
 * animation on the first getAnimation call. Ownership is read once in the constructor; buy sets it
 * in memory and stores it at once. The animation lasts until unloadAnimation, and the pointer
 * handed out ends with it.
 */
#include "model/Pet.h"

#include <fmt/core.h>

#include <utility>

#include "app/BuildVersion.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/UserDefaults.h"
#include "ui/Localization.h"

namespace aiora {

using namespace engine;

// ownershipKey() reads name_, so name_ must stay declared before unlocked_ in the class.
Pet::Pet(std::string name, std::string nameKey, bool unlocked, int price, float scaleInGame)
    : name_(std::move(name)),
      nameKey_(std::move(nameKey)),
      unlocked_(unlocked || UserDefaults::get().getBool(ownershipKey())),
      price_(price / BuildVersion::getMoneyRatio()),
      scaleInGame_(scaleInGame) {}

Pet::~Pet() = default;

std::string Pet::getTexture() const {
    // These two have a menu picture, as in pets/owl_menu; the others show their first animation
    // frame, as in pets/haamuframe1.
    const bool hasMenuPicture = name_ == "owl" || name_ == "kotka";
    return "pets/" + name_ + (hasMenuPicture ? "_menu" : "frame1");
}

std::string Pet::getBuyTexture() const {
    return getTexture() + ".png";
}

std::string Pet::getBuyName() const {
    return Localization::getStr(nameKey_);
}

std::string Pet::getBuyTextContent() const {
    return Localization::getStr(nameKey_ + "_desc");
}

std::string Pet::ownershipKey() const {
    return "data_pet_unlocked_" + name_;
}

void Pet::buy() {
    unlock();
    UserDefaults::get().setBool(ownershipKey(), true);
    UserDefaults::get().flush();
}

int Pet::frameCount() const {
    if (name_ == "none") return 1;
    return name_ == "haamu" ? 13 : 20;
}

float Pet::getAnimSpeedSlowdownRatio() const {
    return name_ == "kotka" ? 1.6f : 1.0f;
}

Animation* Pet::getAnimation() {
    if (!animation_) {
        animation_ = std::make_unique<Animation>();
        for (int frame = 1; frame <= frameCount(); ++frame) {
            animation_->frames.push_back(SpriteFrame::ofFile(fmt::format("pets/{}frame{}.png", name_, frame)));
        }
        // At ratio 1 this is 30 frames a second; kotka gets 1.6 / 30, about 0.053 seconds a frame.
        animation_->secondsPerFrame = getAnimSpeedSlowdownRatio() / 30;
    }
    return animation_.get();
}

void Pet::unloadAnimation() {
    animation_.reset();
}

}  // namespace aiora
