#pragma once

#include <string>

namespace aiora {

// The six strengths of rocket, weakest first.
enum RocketType { ROCKET_NONE, ROCKET_1, ROCKET_2, ROCKET_3, ROCKET_4, ROCKET_5, ROCKET_6 };

inline std::string rocketPicture(RocketType type) {
    return "rocket" + std::to_string(type) + ".png";
}

}  // namespace aiora
