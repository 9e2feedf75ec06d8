#pragma once

#include <string>

namespace aiora {

// The values are also the ids of the stored "has been shown" flags.
enum TutorialId {
    TUTORIAL_TREE,
    TUTORIAL_ROCK,
    TUTORIAL_MISS,
    TUTORIAL_BONUS,
    TUTORIAL_INTRO,
    TUTORIAL_CRASHING,
    TUTORIAL_COUNT,
};

// One step of the tutorial. The intro step has no text: while it is showing, the round is in tutorial mode.
struct Tutorial {
    enum class State { Pending, Showing, Done };

    State state = State::Pending;
    std::string text;
};

}  // namespace aiora
