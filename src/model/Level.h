/*
 * Numbers the levels and tells the ordinary five from the kids level and LEVEL_NONE.
 */
#pragma once

namespace aiora {

enum Level : int {
    LEVEL_1 = 1,
    LEVEL_2 = 2,
    LEVEL_3 = 3,
    LEVEL_4 = 4,
    LEVEL_5 = 5,
    LEVEL_KIDS = 6,
    LEVEL_NONE = 8,
};

constexpr bool isPlayableLevel(int level) {
    return level >= LEVEL_1 && level <= LEVEL_5;
}

}  // namespace aiora
