#pragma once

namespace aiora {

// The one picture that holds the pillar pieces, the rocks and the balloon.
inline constexpr const char* kTargetSheetImage = "Zelk4_spritehelper_UntitledSheet-ipadhd.png";

}  // namespace aiora
