#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// The slides of the main menu's three carousels. They are built anew whenever a lock or a score may have changed.
namespace aiora {

class Character;
class IPlomButtonListener;
class LevelItem;
class Pet;

engine::Node* createCharacterSlide(const Character& character);

// Until the first pet has been earned in a round, no pet shows its name or its price.
engine::Node* createPetSlide(const Pet& pet, bool petsLocked, bool pointedOut);

struct LevelCardOptions {
    IPlomButtonListener* listener;
    int leaderboardButtonId;
    // Kids play any level and are not compared with anybody: no lock and no score bar.
    bool kidsMode;
    bool pointedOut;
    // The screen's title where it hangs over the card in the centre, in the card's points: the level's name keeps
    // clear of it. Empty where nothing hangs over the card.
    engine::Rect screenTitle;
};

engine::Node* createLevelCard(const LevelItem& level, const LevelCardOptions& options);

}  // namespace aiora
