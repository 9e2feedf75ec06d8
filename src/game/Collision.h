#pragma once

#include <cstdint>

namespace aiora {

// What a contact or a task can tell about an object without knowing its class.
enum ObjectType {
    OBJTYPE_DEFAULT = 0,
    OBJTYPE_BLOCK = 1,
    OBJTYPE_METEOR = 2,
    OBJTYPE_GROUND = 3,
    OBJTYPE_PLAYER = 4,
    OBJTYPE_ZEPPELIN = 6,
    OBJTYPE_PET = 7,
    OBJTYPE_UFO = 8,
};

using CollisionBits = std::uint16_t;

// Two fixtures meet when the category of each is in the mask of the other.
enum CollisionCategory : CollisionBits {
    CAT_NONE = 0x0000,
    CAT_GROUND = 0x0001,
    CAT_DEFAULT = 0x0002,
    CAT_ROPE = 0x0004,
    CAT_TARGET = 0x0008,
    CAT_PLAYER = 0x0010,
    CAT_ROPE_OBSTACLE = 0x0020,  // Reserved: in masks only.
    CAT_FLYER = 0x0040,
    CAT_COIN = 0x0080,
    CAT_TARGET_OBSTACLE = 0x0100,  // Reserved: in masks only.
    CAT_PET = 0x0200,
    CAT_METEOR = 0x0400,
    CAT_PILLAR = 0x0800,
    CAT_PICKUP = 0x1000,
    CAT_ALL = 0xFFFF,
};

}  // namespace aiora
