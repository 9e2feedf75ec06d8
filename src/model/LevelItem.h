#pragma once

#include <string>

#include "model/Level.h"

namespace aiora {

class SettingsPlayer;

// The player's standing in one level: whether it is open, and the best score there.
// A level opens by the best score in the one before it.
class LevelItem {
public:
    // The store must already hold the previous level.
    LevelItem(SettingsPlayer* store, Level id, bool unlockedByDefault, Level previousLevel, int scoreNeeded);

    Level getLevelId() const { return id_; }
    int getScoreNeededToUnlock() const { return scoreNeeded_; }
    int getHighscore() const { return highscore_; }
    bool isUnlocked() const { return unlocked_ != 0; }
    LevelItem* getNextLevelOrNull() const;
    int getScoreReachedInPreviousLevel() const;

    void updateUnlockText();
    const std::string& getUnlockRatioText() const { return unlockRatioText_; }
    std::string getName() const;
    std::string getLockedText() const;
    std::string getHighScoreText() const;

    // Stores the score when it was made in this level and beats the best.
    bool checkHighScoreFromPlayerSettings(int score, Level level);
    bool checkIfUnlocks();
    void unlock();
    void reset();
    int getChecksum() const;

private:
    SettingsPlayer* store_;
    Level id_;
    bool unlockedByDefault_;
    Level previousLevel_;
    int scoreNeeded_;
    std::string unlockKey_;
    std::string highscoreKey_;
    int unlocked_;  // Kept as stored, so that the checksum notices any edit.
    int highscore_;
    std::string unlockRatioText_;
};

}  // namespace aiora
