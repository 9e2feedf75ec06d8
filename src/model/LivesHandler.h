#pragma once

#include <cstdint>

#include "model/SteadyWallClock.h"

namespace aiora {

class ILivesInFileCallback;

// Counts the lives that rounds cost, and refills them by the wall clock.
// Only the time of the next life is kept, so lives grow while the game is not running. The latest time that the game
// has seen is kept with them: a start before it means a clock set back while the game was closed.
class LivesHandler {
public:
    explicit LivesHandler(ILivesInFileCallback* storage) : storage_(storage) {}

    void load();

    int getMaxAmountOfLives() const;
    int getLivesRemaining() const { return lives_; }
    bool hasMaxLives() const { return lives_ >= getMaxAmountOfLives(); }
    bool hasBoughtDoubleLivesAmulet() const;

    void setLivesToMax();
    void incrementLife();
    void decreaseLife();

    // Adds the lives that have come due, and tells whether there were any.
    bool updateDoTimeCheck();
    // The time to the next life; zero at the maximum.
    void getHeartTime(int& minutes, int& seconds) const;

    // A rewarded video gives one life, once a day.
    bool canUseVungleForLife();
    void vungleVideoWatched();

    // Keeps the time of now as the latest seen, for the next start; the game calls it before it may be closed.
    void rememberTime(bool flush);

    int getAmountOfLives_FromDisk(int defaultValue) const;
    std::int64_t getNextlifeAt_FromDisk(std::int64_t defaultValue) const;
    void setAmountOfLives_ToDisk(int lives, bool commit);
    void setNextlifeAt_ToDisk(std::int64_t epochSecond, bool commit);
    static std::int64_t getVungleTimeLeft_FromDisk(std::int64_t defaultValue);
    static void setVungleTimeLeft_ToDisk(std::int64_t epochSecond, bool flush);
    static int getVungleVideosWatched_FromDisk(int defaultValue);
    static void setVungleVideosWatched_ToDisk(int videos, bool flush);

private:
    void setLives(int lives);
    // The wall clock, with what it was set back taken out.
    std::int64_t now() const;
    std::int64_t secondsFromNow(int seconds) const;

    ILivesInFileCallback* storage_;
    mutable SteadyWallClock clock_;
    int lives_ = 0;
    std::int64_t nextLifeAt_ = -1;
    std::int64_t nextVideoLifeAt_ = -1;
    int videosWatched_ = 0;
};

}  // namespace aiora
