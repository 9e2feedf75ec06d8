#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/text/BitmapLabel.h"
#include "game/round/Tutorial.h"

namespace aiora {

class Settings;

// How far the tutorial has come in this round, and its captions; seen only by TutorialHandler.
// A step starts out pending until the player has been shown it, or when a replay has been asked for.
struct TutorialVariables {
    explicit TutorialVariables(Settings& settings);

    std::array<Tutorial, TUTORIAL_COUNT> steps;
    // The closing text has been started.
    bool ending = false;
    int rescuesUsed = 0;
    // In metres.
    float rockMarginX = 0;
    float rockMarginY = 0;

    int zOrder = 0;
    engine::Ref<engine::BitmapLabel> hintLabel;
    // These two exist only in tutorial mode.
    engine::Ref<engine::BitmapLabel> crashLabel;
    engine::Ref<engine::BitmapLabel> modeLabel;
};

}  // namespace aiora
