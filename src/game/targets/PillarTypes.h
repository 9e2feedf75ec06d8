#pragma once

namespace aiora {

// The kinds of piece that structures are stacked from.
enum PillarBarType { PILLAR_BAR_BOTTOM, PILLAR_BAR_MIDDLE, PILLAR_BAR_TOP, PILLAR_BAR_ARCH, PILLAR_BAR_STATUE };
inline constexpr int kPillarBarTypeCount = 5;

enum PillarBarScale { PILLAR_SCALE_NORMAL = 1, PILLAR_SCALE_CHOOSE = 4 };

// The kinds of structure.
enum PillarType {
    PILLAR_NORMAL,
    PILLAR_SINGLE_ARCH,
    PILLAR_STATIC,
    PILLAR_MULTI_ARCH,
    PILLAR_MULTI_ARCH_2,
    PILLAR_MULTI_ARCH_3,
    PILLAR_BRIDGE,
};

}  // namespace aiora
