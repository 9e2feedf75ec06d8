#pragma once

#include <string>

#include "engine/render/Image.h"

namespace testing_support {

// The file of a small picture, as a server might send it. Tests tell pictures apart by their width.
inline std::string samplePicture(int width, engine::ImageFormat format = engine::ImageFormat::Jpeg) {
    constexpr int kHeight = 8;
    engine::Image image{width, kHeight, std::vector<std::uint8_t>(4 * width * kHeight)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 37);
    return image.encode(format).value();
}

}  // namespace testing_support
