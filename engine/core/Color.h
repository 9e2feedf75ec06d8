#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color() = default;
    template <class R, class G, class B>
    constexpr Color(R red, G green, B blue) : r(channel(red)), g(channel(green)), b(channel(blue)) {}

    constexpr bool operator==(const Color&) const = default;

    // Truncates, and limits to 0..255.
    template <class T>
    static constexpr std::uint8_t channel(T value) {
        const auto level = static_cast<float>(value);
        return level >= 255 ? 255 : level > 0 ? static_cast<std::uint8_t>(level) : 0;
    }
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

// Channels from 0 to 1, not premultiplied.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
};

}  // namespace engine
