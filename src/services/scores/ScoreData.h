#pragma once

#include <string>
#include <vector>

namespace aiora {

// One player's record in a score list, still in the server's own texts.
struct ScoreData {
    std::string name;
    std::string score;
    std::string socialId;
    std::string rank;
    std::string level;
    std::vector<std::string> levelScores;  // Level 1 first.
};

}  // namespace aiora
