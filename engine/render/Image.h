#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format;
    int width, height;
};

// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), not premultiplied.
// It is a plain value, so any thread may decode, hold and save one.
struct Image {
    // A file that claims more is refused before anything is allocated for it.
    static constexpr int kMaxSide = 4096;

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    // The bytes are those of a PNG or JPEG file; anything else gives nothing.
    static std::optional<ImageHeader> readHeader(std::string_view bytes);
    static std::optional<Image> decode(std::string_view bytes);
    static std::optional<Image> load(const std::string& path);

    // Without alpha.
    std::optional<std::string> encode(ImageFormat format) const;
    // As encoded. The file is replaced as a whole or not at all.
    bool save(const std::string& path, ImageFormat format) const;
};

}  // namespace engine
