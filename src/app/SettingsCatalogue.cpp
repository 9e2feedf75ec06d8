/*
 * Holds the tables of characters and pets, builds the objects from them and tracks which of each
 * is selected. A selection is an index into a vector that keeps the row order, and the same index
 * goes into the save. A stored index is first brought into range; a later check replaces a locked
 * choice with a default in memory only. The vectors must be filled before the stored choice is
 * read, because the range test uses their sizes.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "model/Character.h"
#include "model/Pet.h"

namespace aiora {

using namespace engine;

namespace {

constexpr char kSelectedCharacterKey[] = "settings_selected_character";
constexpr char kSelectedPetKey[] = "settings_selected_pet";

// Positions counted from 0: 2 is the row "kisse", 3 is "regular". They must move along if the rows
// above them change. The default has to be an owned row, since nothing tests it again after the
// fallback.
constexpr int kCatCharacter = 2;
constexpr int kDefaultCharacter = 3;
constexpr int kNoPet = 0;
constexpr int kFirstBird = 1;
// The name of the row that stands for going without a pet.
constexpr char kPetlessName[] = "none";

// Separate enums keep neighbouring flags from being swapped in a row: the compiler rejects a Voice
// where a Build is expected. createCatalogue() turns them into bools.
enum Ownership { kForSale, kOwned };
enum Build { kSlim, kBig };
enum Voice { kFemale, kMale };

struct CharacterRow {
    const char* texture;
    const char* nameKey;
    int price;
    Ownership ownership;
    Build build;
    Voice voice;
    const char* ropeTexture;
};

// The save holds indices into these two tables.
constexpr std::array kCharacterRows{
    CharacterRow{"fisu", "char_fisu", 10000, kForSale, kSlim, kMale, "ropes/rope_fisu"},
    CharacterRow{"croc", "char_croc", 10000, kForSale, kBig, kMale, "ropes/rope_croco"},
    CharacterRow{"kisse", "char_kisse", 9999, kOwned, kSlim, kFemale, "ropes/rope_cat"},
    CharacterRow{"regular", "char_hero", 0, kOwned, kSlim, kMale, "ropes/rope_normal"},
    CharacterRow{"artemis", "char_artemis", 4000, kForSale, kSlim, kFemale, "ropes/rope_artemis"},
    CharacterRow{"poseidon", "char_poseidon", 4000, kForSale, kSlim, kMale, "ropes/rope_poseidon"},
    CharacterRow{"nyx", "char_nyx", 8000, kForSale, kSlim, kFemale, "ropes/rope_nyx"},
    CharacterRow{"herkules", "char_herkules", 8000, kForSale, kSlim, kMale, "ropes/rope_hercules"},
    CharacterRow{"statue", "char_statue", 12000, kForSale, kBig, kMale, "ropes/rope_statue"},
    CharacterRow{"taurus", "char_taurus", 20000, kForSale, kBig, kMale, "ropes/rope_minotaur"},
    CharacterRow{"amazon", "char_amazon", 30000, kForSale, kSlim, kFemale, "ropes/rope_amazon"},
    CharacterRow{"cyclops", "char_cyclops", 40000, kForSale, kBig, kMale, "ropes/rope_cyclops"},
};

struct PetRow {
    const char* name;
    const char* nameKey;
    int price;
    Ownership ownership;
    float scaleInGame;
};

// Row 0 must stay the petless one and keep the name that hasPet() compares with. Row 1 must stay
// the bird whose lock decides for pets as a whole.
constexpr std::array kPetRows{
    PetRow{"none", "pet_none", 0, kOwned, 1.0f},
    PetRow{"kausti", "pet_bird1", 1000, kForSale, 1.0f},
    PetRow{"greenbird", "pet_greenbird", 2000, kForSale, 1.5f},
    PetRow{"redbird", "pet_redbird", 2000, kForSale, 1.5f},
    PetRow{"owl", "pet_owl", 4000, kForSale, 2.5f},
    PetRow{"lepakko", "pet_bat", 6000, kForSale, 2.8f},
    PetRow{"perhos", "pet_butterfly", 6000, kForSale, 2.8f},
    PetRow{"mohko", "pet_monster", 10000, kForSale, 3.0f},
    PetRow{"fisu", "pet_fish", 10000, kForSale, 3.0f},
    PetRow{"haamu", "pet_ghost", 10000, kForSale, 3.0f},
    PetRow{"kotka", "pet_eagle", 40000, kForSale, 4.0f},
};

// A missing key and an index outside the table both give the fallback. With 12 characters, a
// stored 12 or -1 becomes 3, while 11 is kept.
int storedIndex(const char* key, int count, int fallback) {
    const int index = UserDefaults::get().getInt(key, fallback);
    return index >= 0 && index < count ? index : fallback;
}

// The exchange stores the new index and returns the old one for the comparison: going from 3 to 5
// answers true, choosing 5 again answers false. The index is not checked here, so callers must
// pass one that lies inside the table.
bool select(int& selection, int index, const char* key) {
    UserDefaults::get().setInt(key, index);
    return std::exchange(selection, index) != index;
}

template <class Goods>
int countUnlocked(const Goods& goods) {
    return static_cast<int>(std::ranges::count_if(goods, [](const auto& good) { return good->isUnlocked(); }));
}

}  // namespace

void Settings::createCatalogue() {
    for (const PetRow& row : kPetRows) {
        pets_.push_back(
            std::make_unique<Pet>(row.name, row.nameKey, row.ownership == kOwned, row.price, row.scaleInGame));
    }
    for (const CharacterRow& row : kCharacterRows) {
        // The character gets a plain pointer to the audio object, which therefore has to exist by
        // now and outlive it.
        characters_.push_back(std::make_unique<Character>(audio_.get(), row.texture, row.nameKey,
                                                          row.ownership == kOwned, row.price, row.ropeTexture,
                                                          row.build == kBig, row.voice == kMale));
    }
}

// Checks the range only. A stored choice may still be locked, which
// checkCharacterAndPetIsUnlocked() settles at the end of the hub's construction.
void Settings::readCharacterAndPet() {
    selectedCharacter_ = storedIndex(kSelectedCharacterKey, getCharacterCount(), kDefaultCharacter);
    selectedPet_ = storedIndex(kSelectedPetKey, getPetCount(), kFirstBird);
}

void Settings::checkCharacterAndPetIsUnlocked() {
    if (!getCharacter()->isUnlocked()) useDefaultCharacter();
    if (!getPet()->isUnlocked()) useDefaultPet();
}

bool Settings::setCharacter(int index) {
    return select(selectedCharacter_, index, kSelectedCharacterKey);
}

// Changes memory only, unlike setCharacter(). The saved index stays, so the next start reads it
// and tests its lock again.
void Settings::useDefaultCharacter() {
    selectedCharacter_ = kDefaultCharacter;
}

int Settings::getCharacterCount() const {
    return static_cast<int>(characters_.size());
}

// at() throws for an index outside the table, so a wrong index never reads past the end.
Character* Settings::getCharacterInIndex(int index) const {
    return characters_.at(index).get();
}

// Takes the first character that reports itself as the one for kids mode, and the cat row if none
// does, so there is a result in either case.
Character* Settings::getKidsModeCharacter() const {
    const auto found = std::ranges::find_if(characters_, &Character::isKidsModeCharacter);
    return found != characters_.end() ? found->get() : getCharacterInIndex(kCatCharacter);
}

int Settings::getUnlockedCharacterAmount() const {
    return countUnlocked(characters_);
}

std::string Settings::getCharacterRopeTexture() const {
    return getCharacter()->getRopeTexture();
}

bool Settings::setPet(int index) {
    return select(selectedPet_, index, kSelectedPetKey);
}

// Falls back to the first bird only if that bird is unlocked; otherwise the player goes without a
// pet, so the fallback is never a locked bird.
void Settings::useDefaultPet() {
    selectedPet_ = isPetsLocked() ? kNoPet : kFirstBird;
}

int Settings::getPetCount() const {
    return static_cast<int>(pets_.size());
}

Pet* Settings::getPetInIndex(int index) const {
    return pets_.at(index).get();
}

// The petless row is in the list too, so it adds one whenever it reports itself unlocked.
int Settings::getUnlockedPetAmount() const {
    return countUnlocked(pets_);
}

bool Settings::isPetsLocked() const {
    return !getPetInIndex(kFirstBird)->isUnlocked();
}

bool Settings::hasPet() const {
    return getPet()->getName() != kPetlessName;
}

// isPetsLocked() looks at this same bird, so buying it is what opens the pets as a whole. The
// selection is not changed here.
void Settings::giveFirstPet() {
    getPetInIndex(kFirstBird)->buy();
    setPetUnlockedInPreviousPlay(1);
}

}  // namespace aiora
