/*
 * Builds a character's picture names, storage key and sounds from its texture name and a few
 * flags. The constructor merges the given unlocked flag with the stored purchase, and buy() writes
 * that purchase under the same key. Each shout is drawn at random from a pool chosen by voice,
 * then played with a volume and pitch that belong to the character.
 */
#include "model/Character.h"

#include <utility>
#include <vector>

#include "app/BuildVersion.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "ui/Audio.h"
#include "ui/Localization.h"

namespace aiora {

using namespace engine;

namespace {

using Sounds = std::vector<SoundEnum>;

// The pools are filled by position and share one type, so two lists in the wrong order would still
// compile.
struct Voice {
    Sounds woohoo;
    Sounds yayNew;
    Sounds bonus;
};

// The two long shouts would wear thin, so the short ones are each eleven times as likely.
Sounds maleBonusSounds() {
    // Comes to 35 entries: 33 short shouts and the 2 long ones.
    Sounds sounds;
    for (int i = 0; i < 11; ++i) {
        for (SoundEnum shout : {SOUND_MIES_BONUS2, SOUND_MIES_BONUS3, SOUND_MIES_BONUS4}) sounds.push_back(shout);
    }
    sounds.push_back(SOUND_MIES_SWING_BONUS1);
    sounds.push_back(SOUND_MIES_SWING_BONUS2);
    return sounds;
}

const Voice kMaleVoice{
    {SOUND_MIES_JEE1, SOUND_MIES_JEE2, SOUND_MIES_JEE3},
    {SOUND_MIES_HIHII_01, SOUND_MIES_JES_01, SOUND_MIES_JOU_01, SOUND_MIES_JOU_02, SOUND_MIES_JOU_03,
     SOUND_MIES_JUUWAP_01, SOUND_MIES_JUHUU_01, SOUND_MIES_JUHUU_02, SOUND_MIES_WUHUU_01, SOUND_MIES_WUHUU_02},
    maleBonusSounds(),
};

const Voice kFemaleVoice{
    {SOUND_NAINEN_JEE_TYTTO_01, SOUND_NAINEN_JEE_TYTTO_02, SOUND_NAINEN_JIH_TYTTO_01, SOUND_NAINEN_JIH_TYTTO_02,
     SOUND_NAINEN_JUH_TYTTO_01, SOUND_NAINEN_JUH_TYTTO_02},
    {SOUND_NAINEN_HAH_TYTTO_01, SOUND_NAINEN_HAH_TYTTO_02, SOUND_NAINEN_HAH_TYTTO_03, SOUND_NAINEN_HAH_TYTTO_04,
     SOUND_NAINEN_HEH_TYTTO_01, SOUND_NAINEN_HEH_TYTTO_02, SOUND_NAINEN_HEH_TYTTO_03, SOUND_NAINEN_JES_TYTTO_01,
     SOUND_NAINEN_JES_TYTTO_02, SOUND_NAINEN_JES_TYTTO_03},
    {SOUND_NAINEN_TAD_TYTTO_01, SOUND_NAINEN_TAD_TYTTO_02, SOUND_NAINEN_VAU_TYTTO_01, SOUND_NAINEN_VAU_TYTTO_02,
     SOUND_NAINEN_JES_TYTTO_01},
};

// Replaces the woohoo pool alone; the cat's other shouts come from the voice chosen by its
// maleVoice_ flag.
const Sounds kCatWoohoo{SOUND_JEE_KISU1, SOUND_JEE_KISU2};

const Voice& voiceOf(bool male) {
    return male ? kMaleVoice : kFemaleVoice;
}

// These two are compared with texture_, so they must change together with the texture names given
// to the constructor.
constexpr char kFish[] = "fisu";
constexpr char kCat[] = "kisse";

}  // namespace

// ownershipKey() reads texture_, so texture_ must be initialised before unlocked_; the order of
// declaration in the class ensures it. The price is scaled by the build's money ratio here, once,
// so getPrice() answers the scaled one.
Character::Character(Audio* audio, std::string texture, std::string nameKey, bool unlocked, int price,
                     std::string ropeTexture, bool big, bool maleVoice)
    : audio_(audio),
      texture_(std::move(texture)),
      nameKey_(std::move(nameKey)),
      ropeTexture_(std::move(ropeTexture)),
      unlocked_(unlocked || UserDefaults::get().getBool(ownershipKey())),
      price_(price / BuildVersion::getMoneyRatio()),
      big_(big),
      maleVoice_(maleVoice) {}

std::string Character::getTexturePrefix() const {
    return "characters/character_" + texture_;
}

std::string Character::getHeadTexture() const {
    return getTexturePrefix() + "_head.png";
}

std::string Character::getBuyTexture() const {
    return getTexturePrefix() + "_big.png";
}

std::string Character::getBuyName() const {
    return Localization::getStr(nameKey_);
}

Sprite* Character::getThumbnailSprite() const {
    // The fish shows a 93 by 50 piece of its arm picture where the others show their head.
    if (texture_ == kFish) return Sprite::create("characters/character_fisu_arm.png", Rect{0, 0, 93, 50});
    return Sprite::create(getHeadTexture());
}

float Character::getMenuScaleY() const {
    const bool tall = texture_ == "taurus" || texture_ == "cyclops" || texture_ == "amazon";
    return tall ? 1.2f : 0.95f;
}

bool Character::isKidsModeCharacter() const {
    return texture_ == kCat;
}

// For the fish this gives data_character_unlocked_fisu. Renaming a texture therefore changes the
// key, and a purchase stored under the old name is no longer found.
std::string Character::ownershipKey() const {
    return "data_character_unlocked_" + texture_;
}

void Character::buy() {
    // unlock() changes memory alone; the key must be written as well, and the flush follows at
    // once so that the purchase does not wait for a later save.
    unlock();
    UserDefaults::get().setBool(ownershipKey(), true);
    UserDefaults::get().flush();
}

float Character::voiceVolume() const {
    return texture_ == kFish ? 1.6f : 1.0f;
}

// Big characters use the same recordings, played at 0.65 of the pitch.
float Character::voicePitch() const {
    return big_ ? 0.65f : 1.0f;
}

// Shared by all characters, without their volume or pitch.
void Character::playDieSound() const {
    audio_->playSound(SOUND_PELAAJA_VETEEN);
}

void Character::playWoohoo() const {
    const Sounds& sounds = isKidsModeCharacter() ? kCatWoohoo : voiceOf(maleVoice_).woohoo;
    audio_->playSound(Audio::getRandomSoundFromVec(sounds), voiceVolume(), voicePitch());
}

void Character::playYayNew(float delay) const {
    const SoundEnum sound = Audio::getRandomSoundFromVec(voiceOf(maleVoice_).yayNew);
    // A delay of 0.01 or less, zero and negative ones included, plays at once.
    if (delay > 0.01f) {
        audio_->playSoundWithDelay(sound, delay, voiceVolume(), voicePitch());
    } else {
        audio_->playSound(sound, voiceVolume(), voicePitch());
    }
}

void Character::playSwingBonusSound() const {
    audio_->playSound(Audio::getRandomSoundFromVec(voiceOf(maleVoice_).bonus), voiceVolume(), voicePitch());
}

}  // namespace aiora
