/*
 * Writes pictures to the writable folder in the format that their name asks for, and reads back
 * only PNG files.
 */
#include "platform/FileHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace aiora {

using namespace engine;

void FileHelper::saveImage(const std::string& fileName, const Image& image) {
    std::string lowerCase = fileName;
    // std::tolower is undefined for negative values, hence the unsigned char. Only this copy is
    // lowered; the file keeps its name as given.
    std::ranges::transform(lowerCase, lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });

    // The extension may stand anywhere in the name, and PNG is tried first: "a.png.jpg" is written
    // as PNG.
    if (lowerCase.find(".png") != std::string::npos) {
        image.save(writablePath() + fileName, ImageFormat::Png);
    } else if (lowerCase.find(".jpg") != std::string::npos) {
        image.save(writablePath() + fileName, ImageFormat::Jpeg);
    }
}

std::unique_ptr<Image> FileHelper::readImage(const std::string& fileName) {
    const std::string bytes = readFile(writablePath() + fileName).value_or("");
    const auto header = Image::readHeader(bytes);
    if (!header || header->format != ImageFormat::Png) return nullptr;

    auto image = Image::decode(bytes);
    return image ? std::make_unique<Image>(std::move(*image)) : nullptr;
}

}  // namespace aiora
