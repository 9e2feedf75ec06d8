#pragma once

#include <array>
#include <map>
#include <memory>

#include "model/Level.h"

namespace aiora {

class Loader;
class PictureDataHolder;
class ScoreDataHolder;
class SettingsPlayer;

// What only the hub's own source files need to see.
struct SettingsVariables {
    SettingsVariables();
    ~SettingsVariables();

    std::unique_ptr<SettingsPlayer> player;

    // By ScoreType. A list that arrives fills the spare holder, which then changes places with the current one.
    std::array<std::unique_ptr<ScoreDataHolder>, 2> currentScores;
    std::array<std::unique_ptr<ScoreDataHolder>, 2> spareScores;
    std::unique_ptr<PictureDataHolder> pictures;
    std::unique_ptr<Loader> loader;

    std::map<int, bool> tutorialFlags;
    Level currentLevel = LEVEL_1;
    int playedGames = 0;
    int appStarts = 0;
    int petUnlockedInPreviousPlay = 0;
    bool paused = false;
    bool ipadLikeScreen = false;
    bool tinyScreen = false;
};

}  // namespace aiora
