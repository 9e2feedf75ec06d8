/*
 * Declares a buyable character whose looks and sounds are fixed by the constructor's arguments.
 * After construction just the ownership flag changes, through unlock() or buy(). The shop reaches
 * it through IBuyable, while the picture and sound methods are its own.
 */
#pragma once

#include <string>

#include "model/IBuyable.h"

namespace engine {
class Sprite;
}

namespace aiora {

class Audio;

// One playable character: its pictures, its rope, its voice and whether the player owns it.
// The texture name identifies it, in picture names and in the save alike.
class Character final : public IBuyable {
public:
    // Passing false for unlocked does not lock a character whose purchase is stored.
    Character(Audio* audio, std::string texture, std::string nameKey, bool unlocked, int price, std::string ropeTexture,
              bool big, bool maleVoice);

    const std::string& getTexture() const { return texture_; }
    std::string getTexturePrefix() const;
    std::string getHeadTexture() const;
    engine::Sprite* getThumbnailSprite() const;
    const std::string& getRopeTexture() const { return ropeTexture_; }
    float getMenuScaleY() const;
    bool isKidsModeCharacter() const;

    void playDieSound() const;
    void playWoohoo() const;
    void playYayNew(float delay) const;
    void playSwingBonusSound() const;

    int getPrice() const override { return price_; }
    bool isUnlocked() const override { return unlocked_; }
    void unlock() override { unlocked_ = true; }
    void buy() override;
    std::string getBuyTexture() const override;
    std::string getBuyName() const override;
    std::string getBuyNameXmlKey() const override { return nameKey_; }
    BuyType getBuyType() const override { return BUY_TYPE_CHARACTER; }

private:
    std::string ownershipKey() const;
    float voiceVolume() const;
    float voicePitch() const;

    // Not owned, and used by the play methods without a null check, so it must outlive the
    // character.
    Audio* audio_;
    // Keep this above unlocked_: members are initialised in this order, and the storage key is
    // built from the texture.
    std::string texture_;
    std::string nameKey_;
    std::string ropeTexture_;
    bool unlocked_;
    int price_;
    bool big_;
    bool maleVoice_;
};

}  // namespace aiora
