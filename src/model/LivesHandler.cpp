/*
 * Counts the lives, refills one per half hour while they are short of the maximum, and grants an
 * extra one for a video at most once a day. Deadlines are kept as moments rather than remaining
 * time, so waiting goes on while the game is closed. They are compared with now(), which first
 * corrects clock_. Lives and their deadline are saved through storage_, the video data and latest
 * seen time in UserDefaults. load() must come first, as the rest relies on the fields it fills.
 */
#include "model/LivesHandler.h"

#include <algorithm>
#include <cstdint>

#include "engine/storage/UserDefaults.h"
#include "model/ILivesInFileCallback.h"
#include "model/Saturate.h"
#include "model/WideNumbers.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kMaxLives = 5;
constexpr int kMaxLivesWithAmulet = 10;
constexpr int kSecondsPerLife = 30 * 60;
constexpr int kSecondsPerVideoLife = 24 * 60 * 60;
// Lies before any real time, so a deadline that was not stored counts as already reached.
constexpr int kNever = -1;

constexpr char kNextVideoLifeKey[] = "sett_vrffdgs";
constexpr char kVideosWatchedKey[] = "sett_vrvva";
constexpr char kLatestSeenKey[] = "sett_vrlsn";

void storeInt(const char* key, int value, bool flush) {
    UserDefaults::get().setInt(key, value);
    if (flush) UserDefaults::get().flush();
}

void storeWideInt(const char* key, std::int64_t value, bool flush) {
    setWideInt(UserDefaults::get(), key, value);
    if (flush) UserDefaults::get().flush();
}

}  // namespace

void LivesHandler::load() {
    // Lives and deadline are loaded before the clock is used, because now() reads both. The clamp
    // also brings a stored 10 down to 5 when there is no amulet.
    lives_ = std::clamp(getAmountOfLives_FromDisk(kMaxLives), 0, getMaxAmountOfLives());
    nextLifeAt_ = getNextlifeAt_FromDisk(kNever);
    nextVideoLifeAt_ = getVungleTimeLeft_FromDisk(kNever);
    videosWatched_ = getVungleVideosWatched_FromDisk(0);
    // Time does not run backwards between two starts: the clock was set back while the game was closed.
    clock_.catchUp(getWideInt(UserDefaults::get(), kLatestSeenKey, kNever));
    rememberTime(false);
}

void LivesHandler::rememberTime(bool flush) {
    storeWideInt(kLatestSeenKey, now(), flush);
}

int LivesHandler::getMaxAmountOfLives() const {
    return hasBoughtDoubleLivesAmulet() ? kMaxLivesWithAmulet : kMaxLives;
}

bool LivesHandler::hasBoughtDoubleLivesAmulet() const {
    return storage_->getHasBoughtDoubleLivesAmulet_ToDisk();
}

void LivesHandler::setLives(int lives) {
    // Spending a life at zero leaves zero, and gaining one at the maximum changes nothing.
    lives_ = std::clamp(lives, 0, getMaxAmountOfLives());
    setAmountOfLives_ToDisk(lives_, true);
}

void LivesHandler::setLivesToMax() {
    setLives(getMaxAmountOfLives());
}

void LivesHandler::incrementLife() {
    setLives(lives_ + 1);
}

// While a life is growing, its deadline lies at most 1800 seconds ahead. A deadline of 10000
// therefore means that the present is at least 8200, and the clock is told so.
std::int64_t LivesHandler::now() const {
    // A clock that was set back must not make the player wait longer than one life takes.
    if (!hasMaxLives()) clock_.catchUp(nextLifeAt_ - kSecondsPerLife);
    return clock_.now();
}

std::int64_t LivesHandler::secondsFromNow(int seconds) const {
    return now() + seconds;
}

void LivesHandler::decreaseLife() {
    // The wait starts when the first life is taken from a full set. Later losses keep the running
    // deadline, so they do not delay the next life. This must be asked before the count goes down.
    if (hasMaxLives()) {
        nextLifeAt_ = secondsFromNow(kSecondsPerLife);
        setNextlifeAt_ToDisk(nextLifeAt_, false);
    }
    // Stored without a flush, as setLives() saves with commit set right after.
    rememberTime(false);
    setLives(lives_ - 1);
}

bool LivesHandler::updateDoTimeCheck() {
    if (hasMaxLives()) return false;

    const int livesBefore = lives_;
    while (nextLifeAt_ <= now() && !hasMaxLives()) {
        // Adding to the old deadline rather than to the present keeps the time already waited.
        // With 2 lives, a deadline of 10000 and the time at 12000, two lives are added and the
        // next is due at 13600.
        nextLifeAt_ += kSecondsPerLife;
        setNextlifeAt_ToDisk(nextLifeAt_, false);
        incrementLife();
    }
    return lives_ > livesBefore;
}

void LivesHandler::getHeartTime(int& minutes, int& seconds) const {
    const int timeLeft = hasMaxLives() ? 0 : saturated(nextLifeAt_ - now());
    minutes = timeLeft / 60;
    seconds = timeLeft % 60;
}

bool LivesHandler::canUseVungleForLife() {
    if (hasMaxLives()) return false;
    // If the clock was set back, the stored moment could lie far ahead; this limits the wait to
    // one day.
    nextVideoLifeAt_ = std::min(nextVideoLifeAt_, secondsFromNow(kSecondsPerVideoLife));
    return now() >= nextVideoLifeAt_;
}

void LivesHandler::vungleVideoWatched() {
    // At full lives the video earns nothing, so neither the day's wait nor the count is touched.
    if (hasMaxLives()) return;
    nextVideoLifeAt_ = secondsFromNow(kSecondsPerVideoLife);
    setVungleTimeLeft_ToDisk(nextVideoLifeAt_, false);
    rememberTime(false);
    incrementLife();
    videosWatched_ = saturatedSum(videosWatched_, 1);
    // Comes last with the flush, which also covers the UserDefaults values written above.
    setVungleVideosWatched_ToDisk(videosWatched_, true);
}

int LivesHandler::getAmountOfLives_FromDisk(int defaultValue) const {
    return storage_->getAmountOfLives_FromDisk(defaultValue);
}

std::int64_t LivesHandler::getNextlifeAt_FromDisk(std::int64_t defaultValue) const {
    return storage_->getNextlifeAt_FromDisk(defaultValue);
}

void LivesHandler::setAmountOfLives_ToDisk(int lives, bool commit) {
    storage_->setAmountOfLives_ToDisk(lives, commit);
}

void LivesHandler::setNextlifeAt_ToDisk(std::int64_t epochSecond, bool commit) {
    storage_->setNextlifeAt_ToDisk(epochSecond, commit);
}

// Despite the name, this is the moment when the next video life is due, not the time left until
// it.
std::int64_t LivesHandler::getVungleTimeLeft_FromDisk(std::int64_t defaultValue) {
    return getWideInt(UserDefaults::get(), kNextVideoLifeKey, defaultValue);
}

void LivesHandler::setVungleTimeLeft_ToDisk(std::int64_t epochSecond, bool flush) {
    storeWideInt(kNextVideoLifeKey, epochSecond, flush);
}

int LivesHandler::getVungleVideosWatched_FromDisk(int defaultValue) {
    return UserDefaults::get().getInt(kVideosWatchedKey, defaultValue);
}

void LivesHandler::setVungleVideosWatched_ToDisk(int videos, bool flush) {
    storeInt(kVideosWatchedKey, videos, flush);
}

}  // namespace aiora
