/*
 * Tells the friends' ranking from the global one by fixed numbers.
 */
#pragma once

namespace aiora {

enum ScoreType : int {
    SCORE_FRIENDS = 0,
    SCORE_GLOBAL = 1,
};

}  // namespace aiora
