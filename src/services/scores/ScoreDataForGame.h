#pragma once

#include <string>

namespace aiora {

// A player's best score on one level, as the round's progress bar marks it.
struct ScoreDataForGame {
    int score = 0;
    int level = -1;
    std::string socialId = "-1";
    bool own = true;
};

}  // namespace aiora
