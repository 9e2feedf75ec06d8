/*
 * Builds the levels from a table and answers questions about their scores, unlocks and target
 * multipliers. levels_ owns all of them, while playableLevels_ points to those that count for the
 * best score and the highest level. After a round checkHighscoreAndUnlocks passes the score to the
 * levels and then looks for new unlocks. The published score is stored separately, so that a best
 * score is offered for upload until it has been published.
 */
#include <algorithm>
#include <array>

#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "model/LevelItem.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"

namespace aiora {

using namespace engine;

namespace {

constexpr char kPublishedScoreKey[] = "uhffeghk";

struct LevelRow {
    Level id;
    bool unlockedByDefault;
    Level previous;
    int scoreNeeded;
};

// The rows must follow the Level enum without a gap, since getLevelItem uses the distance from
// LEVEL_1 as index.
constexpr std::array kLevelRows{
    LevelRow{LEVEL_1, true, LEVEL_NONE, -1},    LevelRow{LEVEL_2, false, LEVEL_1, 10000},
    LevelRow{LEVEL_3, false, LEVEL_2, 150000},  LevelRow{LEVEL_4, false, LEVEL_3, 600000},
    LevelRow{LEVEL_5, false, LEVEL_4, 1200000}, LevelRow{LEVEL_KIDS, false, LEVEL_5, 2000000},
};

// Relies on both enums having the same order: LEVEL_3 lies two after LEVEL_1 and so gives the
// third multiplier item.
ShopItemType targetMultiplierOf(Level level) {
    return static_cast<ShopItemType>(SHOPITEM_TARGET_MULTIPLIER_LEVEL_1 + (level - LEVEL_1));
}

}  // namespace

void SettingsPlayer::createLevels() {
    for (const LevelRow& row : kLevelRows) {
        levels_.push_back(
            std::make_unique<LevelItem>(this, row.id, row.unlockedByDefault, row.previous, row.scoreNeeded));
        // The pointer stays valid while levels_ grows, because only the unique_ptr moves and not
        // the level.
        if (isPlayableLevel(row.id)) playableLevels_.push_back(levels_.back().get());
    }
}

LevelItem* SettingsPlayer::getLevelItem(Level level) const {
    // The upper bound compares the level's number with the count, which relies on LEVEL_1 being 1.
    // Other values give nullptr.
    return level >= LEVEL_1 && level <= std::ssize(levels_) ? levels_[level - LEVEL_1].get() : nullptr;
}

int SettingsPlayer::getCurrentTargetBlockMultiplier(Level level) const {
    return getLevelItem(level) ? itemLevel(targetMultiplierOf(level)) : 1;
}

bool SettingsPlayer::increaseAndSaveCurrentTargetBlockMultiplier(Level level) {
    // A level without an item answers true and buys nothing.
    return !getLevelItem(level) || getShopItem(targetMultiplierOf(level))->buyItemAndDecreaseMoney();
}

int SettingsPlayer::getCurrentBestScoreForCurrentLevel() const {
    return getLevelItem(settings_->getCurrentLevel())->getHighscore();
}

LevelItem* SettingsPlayer::getCurrentMaxLevel() const {
    LevelItem* highest = playableLevels_.front();
    for (LevelItem* level : playableLevels_) {
        // The last unlocked level in table order wins; with none unlocked the first playable one
        // is the answer.
        if (level->isUnlocked()) highest = level;
    }
    return highest;
}

std::string SettingsPlayer::getCurrentMaxLevelString() const {
    return getCurrentMaxLevel()->getName();
}

LevelItem* SettingsPlayer::levelWithBestScore() const {
    // On equal scores max_element gives the first, so the earlier level wins.
    return *std::ranges::max_element(playableLevels_, {}, &LevelItem::getHighscore);
}

int SettingsPlayer::getCurrentHighscore() const {
    return levelWithBestScore()->getHighscore();
}

std::string SettingsPlayer::getCurrentHighscoreStr() const {
    return std::to_string(getCurrentHighscore());
}

int SettingsPlayer::getCurrentHighscoreIfNotUploaded() const {
    const int best = getCurrentHighscore();
    // A best of 12000 with 9000 published gives 12000; once 12000 is published the answer is -1.
    return best > UserDefaults::get().getInt(kPublishedScoreKey) ? best : -1;
}

int SettingsPlayer::getCurrentLevelIfNotUploaded() const {
    return levelWithBestScore()->getLevelId();
}

void SettingsPlayer::publishScoreSuccess(int score) {
    if (UserDefaults::get().getInt(kPublishedScoreKey) < score) storePublishedScore(score);
}

void SettingsPlayer::storePublishedScore(int score) {
    UserDefaults::get().setInt(kPublishedScoreKey, score);
    UserDefaults::get().flush();
}

Level SettingsPlayer::checkHighscoreAndUnlocks(int score, Level level) {
    // A pass of its own, so that every unlock check below runs after the round's score has been
    // passed to all levels.
    for (const auto& item : levels_) item->checkHighScoreFromPlayerSettings(score, level);

    Level unlocked = LEVEL_NONE;
    for (const auto& item : levels_) {
        if (item->checkIfUnlocks()) unlocked = item->getLevelId();
    }
    return unlocked;
}

}  // namespace aiora
