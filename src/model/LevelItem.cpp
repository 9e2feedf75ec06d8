/*
 * Keeps one level's best score and open state, loading both from the store at construction and
 * saving them on change. A new best score is recorded by checkHighScoreFromPlayerSettings(); the
 * following level's checkIfUnlocks() then reads it through the store and opens that level if it
 * suffices. The score has to be recorded first for the check to see it.
 */
#include "model/LevelItem.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "model/Saturate.h"
#include "model/SettingsPlayer.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

constexpr int kHighestScore = 98798798;

}  // namespace

// Level 2 is stored under li_2 and, as 5 * 2 + 15 is 25, sett_fsfder25fpr. Both keys must be
// initialised before the values that are read with them, and changing either format loses saved
// progress.
LevelItem::LevelItem(SettingsPlayer* store, Level id, bool unlockedByDefault, Level previousLevel, int scoreNeeded)
    : store_(store),
      id_(id),
      unlockedByDefault_(unlockedByDefault),
      previousLevel_(previousLevel),
      scoreNeeded_(scoreNeeded),
      unlockKey_("li_" + std::to_string(id)),
      highscoreKey_(fmt::format("sett_fsfder{}fpr", 5 * id + 15)),
      unlocked_(store->getItemLevel_FROM_SHOPITEM(unlockKey_, unlockedByDefault)),
      highscore_(store->getItemLevel_FROM_SHOPITEM(highscoreKey_, 0)) {
    updateUnlockText();
}

LevelItem* LevelItem::getNextLevelOrNull() const {
    return store_->getLevelItem(static_cast<Level>(id_ + 1));
}

int LevelItem::getScoreReachedInPreviousLevel() const {
    const LevelItem* previous = store_->getLevelItem(previousLevel_);
    // Without a previous level the score counts as 0, so the level opens by check only if it needs
    // no more than that.
    return previous ? previous->getHighscore() : 0;
}

void LevelItem::updateUnlockText() {
    unlockRatioText_ = fmt::format("{}/{}", getScoreReachedInPreviousLevel(), scoreNeeded_);
}

std::string LevelItem::getName() const {
    return Localization::getStr("levelname_" + std::to_string(id_));
}

std::string LevelItem::getLockedText() const {
    return Localization::getStrReplace("levellockedtext_" + std::to_string(id_), "%s", std::to_string(scoreNeeded_));
}

std::string LevelItem::getHighScoreText() const {
    return Localization::getStrReplace("levelhighscore", "%s", std::to_string(highscore_));
}

bool LevelItem::checkHighScoreFromPlayerSettings(int score, Level level) {
    // Equalling the best score is not a new record.
    if (level != id_ || score <= highscore_) return false;
    highscore_ = std::min(score, kHighestScore);
    store_->saveItemLevel_FROM_SHOPITEM(highscoreKey_, highscore_, true);
    return true;
}

bool LevelItem::checkIfUnlocks() {
    if (isUnlocked()) return false;
    // Refreshed before the comparison, so the ratio is up to date even when the level stays shut.
    updateUnlockText();
    // Reaching the needed score exactly is enough: with 500 needed, 500 opens the level and 499
    // does not.
    if (getScoreReachedInPreviousLevel() < scoreNeeded_) return false;
    unlock();
    return true;
}

void LevelItem::unlock() {
    if (isUnlocked()) return;
    unlocked_ = 1;
    store_->saveItemLevel_FROM_SHOPITEM(unlockKey_, unlocked_, true);

    GooglePlayServiceAndroid* gamesService = store_->getSettings()->getGooglePlayServices();
    // The achievements start at level 2, which takes index 0; level 1 has none. The service may be
    // null, and the level is already saved by then.
    if (gamesService && id_ >= LEVEL_2) gamesService->unlockAchievement(config::kLevelAchievements[id_ - LEVEL_2]);
}

void LevelItem::reset() {
    highscore_ = 0;
    // Goes back to the starting state, so a level that is open by default stays open.
    unlocked_ = unlockedByDefault_;
    store_->saveItemLevel_FROM_SHOPITEM(highscoreKey_, highscore_, false);
    store_->saveItemLevel_FROM_SHOPITEM(unlockKey_, unlocked_, false);
}

int LevelItem::getChecksum() const {
    // An open level with a best score of 4200 gives 4201; near the top of the range the sum
    // saturates instead of overflowing.
    return saturatedSum(unlocked_, highscore_);
}

}  // namespace aiora
