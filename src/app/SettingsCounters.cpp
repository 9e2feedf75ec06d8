/*
 * Keeps the counts and prompt answers that must outlast a session. readCounters and
 * readPromptAnswers copy them from UserDefaults into memory, and the questions about them are
 * answered from there, so both reads have to come first. Tutorial flags are the exception: each is
 * fetched when it is first asked for. Prompts weigh these counts against the task multiplier.
 */
#include "app/BuildConfig.h"
#include "app/BuildVersion.h"
#include "app/Settings.h"
#include "app/SettingsVariables.h"
#include "engine/storage/UserDefaults.h"
#include "services/games/GooglePlayServiceAndroid.h"

namespace aiora {

using namespace engine;

namespace {

constexpr char kPlayedGamesKey[] = "settings_played_games";
constexpr char kAppStartsKey[] = "settings_started_app";
constexpr char kRatedVersionKey[] = "gameratedversion";
constexpr char kRateCounterKey[] = "gameratedcounter";
constexpr char kLikeCounterKey[] = "likeuscounter";

constexpr int kHighestCount = 100000000;
constexpr int kNeverAgain = -1;
constexpr char kNoVersion[] = "-1";

void storeAndFlush(const char* key, int value) {
    UserDefaults::get().setInt(key, value);
    UserDefaults::get().flush();
}

std::string appVersion() {
    return BaseClassAndroid::getPropertyFromPlatform("version");
}

std::string tutorialKey(int id) {
    return "tutorial" + std::to_string(id);
}

}  // namespace

void Settings::readCounters() {
    // Read before the starts, whose fallback depends on it: with 12 rounds stored and no start
    // count, the starts become 1.
    variables_->playedGames = UserDefaults::get().getInt(kPlayedGamesKey);
    // An install that has played rounds has been started at least once.
    variables_->appStarts = UserDefaults::get().getInt(kAppStartsKey, variables_->playedGames > 0 ? 1 : 0);
}

void Settings::incrementPlayedGamesAmount() {
    int& games = variables_->playedGames;
    // The count after 100000000 is 0, so it can't overflow.
    games = games < kHighestCount ? games + 1 : 0;
    storeAndFlush(kPlayedGamesKey, games);
    for (std::string_view id : config::kPlayedGamesAchievements) gamesService_->incrementAchievement(id, 1);
}

int Settings::getPlayedGamesAmount() const {
    return variables_->playedGames;
}

void Settings::incrementAppStartedAmount() {
    // It wraps to a count at which nobody is taken for a new player.
    int& starts = variables_->appStarts;
    starts = starts < kHighestCount ? starts + 1 : 1000;
    storeAndFlush(kAppStartsKey, starts);
}

int Settings::getAppStartedAmount() const {
    return variables_->appStarts;
}

bool Settings::showLessAds() const {
    return getAppStartedAmount() < 3;
}

void Settings::readPromptAnswers() {
    const UserDefaults& defaults = UserDefaults::get();
    ratedVersion_ = defaults.getString(kRatedVersionKey, kNoVersion);
    rateCounter_ = defaults.getInt(kRateCounterKey);
    likeCounter_ = defaults.getInt(kLikeCounterKey);
}

// A refusal stores -1 and blocks the question for every version, while a rating blocks only the
// version it was given for. With multiplier 5, the third start is the first that qualifies.
bool Settings::shouldShowRateOurGame() const {
    return rateCounter_ != kNeverAgain && appVersion() != ratedVersion_ && getTaskMultiplier() >= 5 &&
           getAppStartedAmount() > 2;
}

void Settings::doneRateOurGame() {
    UserDefaults::get().setString(kRatedVersionKey, appVersion());
    UserDefaults::get().flush();
}

void Settings::cancelRateOurGame() {
    rateCounter_ = kNeverAgain;
    storeAndFlush(kRateCounterKey, rateCounter_);
}

bool Settings::hasRatedAnyVersion() const {
    return ratedVersion_ != kNoVersion;
}

// A true answer is used up by giving it: the counter is saved as -1 before the return, and the
// next call says false. Ask only when the prompt can really be shown.
bool Settings::shouldShowLikeUs() {
    const bool due =
        BuildVersion::isFacebookEnabled() && likeCounter_ >= 0 && getTaskMultiplier() >= 6 && getAppStartedAmount() > 4;
    if (due) {
        likeCounter_ = kNeverAgain;
        storeAndFlush(kLikeCounterKey, likeCounter_);
    }
    return due;
}

bool Settings::getShowTutorial(int id) {
    // For a new id try_emplace inserts false, which the stored value replaces at once. A tutorial
    // with nothing stored counts as still to be shown.
    const auto [flag, isNew] = variables_->tutorialFlags.try_emplace(id);
    if (isNew) flag->second = UserDefaults::get().getBool(tutorialKey(id), true);
    return flag->second;
}

void Settings::setShowTutorial(int id, bool show) {
    // The map has to change too, because getShowTutorial doesn't read the store again for an id it
    // knows.
    variables_->tutorialFlags[id] = show;
    UserDefaults::get().setBool(tutorialKey(id), show);
}

}  // namespace aiora
