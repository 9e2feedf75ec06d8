#pragma once

#include <memory>
#include <vector>

#include "services/scores/ScoreDataForGame.h"

namespace aiora {

// The friends' ranking on one level, copied when a round starts so that the round needs no lock.
// The round walks it from the last friend to the first as the score passes them.
class ScoreDataListForGame {
public:
    explicit ScoreDataListForGame(int level);

    static std::unique_ptr<ScoreDataListForGame> createScoreDataListOfFriends(int level);

    // The best first, without the player and without those who have not scored.
    const std::vector<ScoreDataForGame>& getEntries() const { return entries_; }
    const ScoreDataForGame& getOwnEntry() const { return ownEntry_; }

    // The weakest friend not yet passed; -1 when there is none.
    int getLastIndex() const { return lastIndex_; }
    void setLastIndex(int index) { lastIndex_ = index; }

private:
    std::vector<ScoreDataForGame> entries_;
    ScoreDataForGame ownEntry_;
    int lastIndex_ = -1;
};

}  // namespace aiora
