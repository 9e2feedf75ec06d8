#include "services/scores/ScoreDataModel.h"

#include "services/ServerText.h"

namespace aiora {

int ScoreDataModel::getScoreForLevel(int levelId) const {
    return levelId >= 1 && levelId <= std::ssize(levelScores) ? leadingInt(levelScores[levelId - 1]) : 0;
}

}  // namespace aiora
