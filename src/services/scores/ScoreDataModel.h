#pragma once

#include <string>
#include <vector>

namespace aiora {

// One row of a score list, as the screens show it.
struct ScoreDataModel {
    std::string name;
    std::string socialId;
    std::string score;
    std::string rank;
    std::string level;
    std::vector<std::string> levelScores;  // Level 1 first.
    bool shown = false;                    // The score list has built its row.

    // 0 when the row has no number for that level.
    int getScoreForLevel(int levelId) const;
};

}  // namespace aiora
