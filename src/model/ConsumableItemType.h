/*
 * Numbers the consumables from 0, as their price table is indexed by these values.
 */
#pragma once

namespace aiora {

enum ConsumableItemType : int {
    CONSUMABLE_AIRBAG = 0,
    CONSUMABLE_START_BOOST = 1,
    CONSUMABLE_GLIDER = 2,
    CONSUMABLE_KIDS_MODE = 3,
};

}  // namespace aiora
