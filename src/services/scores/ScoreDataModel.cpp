/*
 * Reads one level's score by its number, counted from 1: level 3 is levelScores[2].
 */
#include "services/scores/ScoreDataModel.h"

#include "ui/Localization.h"

namespace aiora {

int ScoreDataModel::getScoreForLevel(int levelId) const {
    return levelId >= 1 && levelId <= std::ssize(levelScores) ? Localization::stringToInteger(levelScores[levelId - 1])
                                                              : 0;
}

}  // namespace aiora
