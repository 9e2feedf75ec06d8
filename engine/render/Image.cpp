/*
 * Finds the format and size of a PNG or JPEG from its header, without decoding pixels, and joins
 * decoding and encoding to files on disk. A number past the end reads as 0 and a side of 0 is
 * refused, so a header that is cut short gives nothing.
 */
#include "engine/render/Image.h"

#include "engine/storage/Files.h"

namespace engine {
namespace {

// 0 beyond the end.
unsigned bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) return 0;
    unsigned value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::optional<ImageHeader> checked(ImageFormat format, unsigned width, unsigned height) {
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) return {};
    return ImageHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageHeader> readJpegHeader(std::string_view bytes) {
    constexpr unsigned kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2, kHuffmanTable = 0xFFC4;
    constexpr unsigned kFirstDataSegment = 0xFFDB, kLastSegment = 0xFFFE;
    // A segment is a two-byte marker and a length that counts itself but not the marker: from 2,
    // with length 16, the next is at 2 + 2 + 16 = 20. A length of 0 still moves on by 2, so the
    // loop ends.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // After the marker and the length comes one byte of precision, then the height before
            // the width.
            return checked(ImageFormat::Jpeg, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        // Past any other marker the decoder might find a different frame from ours.
        if (marker != kHuffmanTable && (marker < kFirstDataSegment || marker > kLastSegment)) break;
    }
    return {};
}

}  // namespace

std::optional<ImageHeader> Image::readHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
        return checked(ImageFormat::Png, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    if (bytes.starts_with("\xFF\xD8")) return readJpegHeader(bytes);
    return {};
}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = readFile(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

bool Image::save(const std::string& path, ImageFormat format) const {
    const auto bytes = encode(format);
    return bytes && writeFileAtomically(path, *bytes);
}

}  // namespace engine
