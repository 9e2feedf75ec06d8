#pragma once

namespace aiora {

// The sizes of a meteor in play. The first two count as small, the rest as big.
enum MeteorScale { METEOR_TINY, METEOR_SMALL, METEOR_BIG, METEOR_HUGE, METEOR_GIANT };
inline constexpr int kMeteorScaleCount = 5;

// The meteors of the scenery, one kind for each parallax layer of the scene.
enum BGMeteorScale { BG_METEOR_NEAR, BG_METEOR_MIDDLE, BG_METEOR_FAR };
inline constexpr int kBGMeteorScaleCount = 3;

}  // namespace aiora
