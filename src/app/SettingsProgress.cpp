/*
 * Keeps the chosen level and the distance to its next target, and draws the coin counter. Scores,
 * coins and reached targets belong to SettingsPlayer, and the task multiplier to
 * AchievementManager; the methods here mostly pass on to them. nextTargetDistance_ caches the
 * distance for the current level, so whatever changes the level or its number of reached targets
 * must call calculateNewTargetDistance afterwards.
 */
#include <array>

#include "app/Settings.h"
#include "app/SettingsVariables.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefaults.h"
#include "engine/text/BitmapLabel.h"
#include "model/LivesHandler.h"
#include "model/Pet.h"
#include "model/Saturate.h"
#include "model/SettingsPlayer.h"
#include "tasks/AchievementManager.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

constexpr char kSelectedLevelKey[] = "settings_selected_level";

// Of the window's height: as high as the lives and the messages top left.
constexpr float kCoinCounterHeight = 0.11f;
// In the plate's heights, and in the pixels of its picture.
constexpr float kCoinPlateSideMargin = 0.25f;
constexpr int kCoinPlateCapWidth = 28;

// The coins stand on a dark plate, as the lives and the messages do, so that they read over any frame or scenery
// that reaches the corner.
Node* onCoinPlate(BitmapLabel* label, float height) {
    // The plate follows the width of the text: at a height of 80 it adds 20 on each side.
    const Size size(PU::getW(label) + 2 * kCoinPlateSideMargin * height, height);
    Node* counter = PU::addNode(nullptr, 0, 0, size.width, size.height);
    PU::addCappedXBg(counter, "shopmenu/sydan_tausta.png", kCoinPlateCapWidth, size.width / 2, size.height / 2,
                     size.width, size.height);
    label->setPosition(size.width / 2, size.height / 2);
    counter->addChild(label, 1);
    return counter;
}

// Gives slope * reached + offset, where reached is the number of targets already collected.
struct Line {
    int slope;
    int offset;
};

// The target distance grows along three lines of the number of targets reached: below 2, below 6, and from there on.
struct LevelScoring {
    float multiplier;
    Line early, middle, late;
};

// By Level, from 1.
constexpr std::array kLevelScoring{
    LevelScoring{1, {500, 500}, {2000, -2000}, {20000, -110000}},
    LevelScoring{2, {10000, 10000}, {20000, 0}, {40000, -100000}},
    LevelScoring{3, {50000, 50000}, {100000, 0}, {200000, -400000}},
    LevelScoring{4, {100000, 100000}, {200000, 0}, {500000, -1500000}},
    LevelScoring{5, {150000, 150000}, {300000, 0}, {750000, -2250000}},
    LevelScoring{1, {500, 500}, {2000, -2000}, {20000, -110000}},
};

}  // namespace

void Settings::readCurrentLevel() {
    const int level = UserDefaults::get().getInt(kSelectedLevelKey, LEVEL_1);
    // A stored number that is no playable level falls back to LEVEL_1, as the level later serves
    // as an index into kLevelScoring.
    variables_->currentLevel = isPlayableLevel(level) ? static_cast<Level>(level) : LEVEL_1;
}

Level Settings::getCurrentLevel() const {
    return variables_->currentLevel;
}

void Settings::setCurrentLevel(Level level) {
    // Set before the recalculation, which reads the level back through getCurrentLevel.
    variables_->currentLevel = level;
    calculateNewTargetDistance();
    UserDefaults::get().setInt(kSelectedLevelKey, level);
    reportCurrentLevel();
}

// The two rewards are independent: one score can unlock a level and also bring the first pet,
// which is given only while the pets are locked.
void Settings::checkIfUnlocksLevelOrPet(int score, Level level) {
    const Level unlocked = getSettingsPlayer()->checkHighscoreAndUnlocks(score, level);
    if (unlocked != LEVEL_NONE) setLevelUnlockedInPreviousPlay(unlocked);
    if (score >= Pet::kFirstPetScore && isPetsLocked()) giveFirstPet();
}

int Settings::getPetUnlockedInPreviousPlay() const {
    return variables_->petUnlockedInPreviousPlay;
}

void Settings::setPetUnlockedInPreviousPlay(int unlocked) {
    variables_->petUnlockedInPreviousPlay = unlocked;
}

// On level 1 the first two targets lie at 500 and 1000. With 2 reached the middle line gives 2 *
// 2000 - 2000 = 2000, with 5 it gives 8000, and with 6 the late line gives 6 * 20000 - 110000 =
// 10000.
int Settings::getNextTargetDistanceWithLevelImpl(Level level) {
    // Also guards the table index below, so kLevelScoring needs a row for each level up to
    // LEVEL_KIDS.
    if (level < LEVEL_1 || level > LEVEL_KIDS) return 0;
    // Held in 64 bits because the product can outgrow an int: at a slope of 750000, 3000 targets
    // already make 2250000000.
    const std::int64_t reached = getSettingsSingleton()->getSettingsPlayer()->getCurrentTargetBlockMultiplier(level);
    const LevelScoring& scoring = kLevelScoring[level - LEVEL_1];
    const Line& line = reached < 2 ? scoring.early : reached < 6 ? scoring.middle : scoring.late;
    return saturated(line.slope * reached + line.offset);
}

int Settings::calculateNewTargetDistance() {
    nextTargetDistance_ = getNextTargetDistanceWithLevelImpl(getCurrentLevel());
    return nextTargetDistance_;
}

int Settings::getNextTargetDistanceWithLevel(Level level) const {
    // The cache holds the current level's distance only; for another level it is worked out
    // afresh.
    return level == getCurrentLevel() ? nextTargetDistance_ : getNextTargetDistanceWithLevelImpl(level);
}

void Settings::setCurrentTargetDistanceCollected() {
    getSettingsPlayer()->getLivesHandler()->incrementLife();
    // The count must rise before the distance is recalculated, or the target just collected would
    // be set again. On level 1, going from 1 to 2 reached moves the distance from 1000 to 2000.
    getSettingsPlayer()->increaseAndSaveCurrentTargetBlockMultiplier(getCurrentLevel());
    calculateNewTargetDistance();
}

float Settings::getLevelMultiplier() const {
    // The index isn't checked, so the current level must have a row in the table.
    return kLevelScoring[getCurrentLevel() - LEVEL_1].multiplier;
}

float Settings::getTaskMultiplier() const {
    return achievementManager_->getLengthMultiplier();
}

int Settings::getLengthMultiplierLevel() const {
    return achievementManager_->getLengthMultiplierLevel();
}

int Settings::getCurrentHighscoreIfNotUploaded() const {
    return getSettingsPlayer()->getCurrentHighscoreIfNotUploaded();
}

int Settings::getCurrentLevelIfNotUploaded() const {
    return getSettingsPlayer()->getCurrentLevelIfNotUploaded();
}

int Settings::getCoinsNew() const {
    return getSettingsPlayer()->getCoinsNew();
}

void Settings::modifyCoinsAndSave(int delta) {
    getSettingsPlayer()->modifyCoinsAndSave(delta);
}

std::string Settings::getCoinString(bool forCoinButton) const {
    constexpr std::size_t kLongestText = 31;
    const std::string text = Localization::format(forCoinButton ? "coingmcsymbol" : "coinsymbol", getCoinsNew());
    return Localization::truncate(text, kLongestText);
}

PlomButton* Settings::getGMCCoinLabel(IPlomButtonListener* listener, int id) const {
    const Size window = winSize();
    auto* label = BitmapLabel::create(getCoinString(true), PU::getDefaultFont(), 0, TextAlignment::Right);
    // In a window of 2000 by 1000 the text may take up 520 by 110, and the plate then adds 55 to
    // its width.
    PU::scaleNodeMaxSize(label, 0.26f * window.width, kCoinCounterHeight * window.height);

    Node* counter = onCoinPlate(label, kCoinCounterHeight * window.height);
    // The centre lies half the plate's size in from the top right corner, so the plate touches
    // both edges.
    auto* button = PlomButton::create(counter, nullptr, window.width - PU::getW(counter) / 2,
                                      window.height - PU::getH(counter) / 2, listener, id);
    button->setSelectedScale(1.05f);
    return button;
}

}  // namespace aiora
