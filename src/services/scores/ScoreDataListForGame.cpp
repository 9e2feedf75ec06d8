/*
 * Turns the friends' rows for one level, already sorted by getScoreDataForLevel(), into round
 * entries and sets the player's own aside.
 */
#include "services/scores/ScoreDataListForGame.h"

#include "app/Settings.h"
#include "services/social/FacebookInterfaceAndroid.h"

namespace aiora {

ScoreDataListForGame::ScoreDataListForGame(int level) {
    const Settings* settings = Settings::getSettingsSingleton();
    AbstractFacebookInterface* social = settings ? settings->getFacebookInterface() : nullptr;
    if (!social) return;

    const std::string ownId = social->getUniqueID();
    for (const ScoreDataModel& row : social->getScoreDataForLevel(static_cast<Level>(level))) {
        const ScoreDataForGame entry{row.getScoreForLevel(level), level, row.socialId, row.socialId == ownId};
        // The "..." row has no level scores, so it counts as 0 and drops out here too. If the
        // player has no score, ownEntry_ keeps its defaults of score 0 and level -1.
        if (entry.score <= 0) continue;
        if (entry.own) {
            ownEntry_ = entry;
        } else {
            entries_.push_back(entry);
        }
    }
    lastIndex_ = static_cast<int>(entries_.size()) - 1;
}

std::unique_ptr<ScoreDataListForGame> ScoreDataListForGame::createScoreDataListOfFriends(int level) {
    return std::make_unique<ScoreDataListForGame>(level);
}

}  // namespace aiora
