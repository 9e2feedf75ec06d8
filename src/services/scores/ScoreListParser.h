#pragma once

#include <string_view>
#include <vector>

#include "services/scores/ScoreData.h"

// The three forms in which a score list arrives. Each gives at most 51 records.
namespace aiora {

// "name_id_score_level_a,b,c;...", in any order. The result has the highest score first, and always the player's
// own record when the reply holds it: a send needs the name in it.
std::vector<ScoreData> parseFriendsReply(std::string_view reply, std::string_view ownId);

// "name_id_score_level_rank;...", already ranked.
std::vector<ScoreData> parseGlobalReply(std::string_view reply);

// "name_id_score_rank_level_;...", from the Java layer itself.
std::vector<ScoreData> parseJavaScoreList(std::string_view list);

}  // namespace aiora
