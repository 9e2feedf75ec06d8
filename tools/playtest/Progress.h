#pragma once

// Short cuts to a player's standing. They go through the model's own operations, so the save stays valid.
// Each throws std::runtime_error for a value that the game does not have.
namespace aiora::playtest {

class Rig;

void setCoins(int coins);
void setLives(int lives);
// The count of played games only goes up.
void setGames(int games);
// These also make the player own it.
void setCharacter(int index);
void setPet(int index);
void setBest(int level, int score);
void setTutorialDone();
// Buys the shop item up to that level, for nothing.
void setUpgrade(int item, int level);
// Switches a boost on for the next round, which pays for it.
void setBoost(int boost);
// Finishes and claims sets of tasks; the multiplier only goes up.
void setMultiplier(int multiplier);
// Puts a friend's message of that PlomMessageType into the inbox.
void addMessage(int type);

// From the menu or a round; runs until the new round is on stage.
void startRound(Rig& rig, int level);
// From a round, whatever it shows; runs until the menu is on stage.
void leaveRound(Rig& rig);

}  // namespace aiora::playtest
