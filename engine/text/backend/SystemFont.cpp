/*
 * Renders one line of text through SDL_ttf, with a face that is opened once for each pixel size
 * and kept until the program ends. The text is measured first and cut to the characters that fit
 * the widest picture allowed.
 */
#include "engine/text/SystemFont.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/core/Utf8.h"
#include "engine/render/backend/Surface.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The face in each size that has been asked for.
class Faces {
public:
    Faces() { TTF_Init(); }
    ~Faces() {
        // Faces must be closed before the library shuts down.
        for (const auto& [size, face] : faces_) TTF_CloseFont(face);
        TTF_Quit();
    }

    TTF_Font* ofSize(int pixelSize) {
        // A failed opening is stored as null, so that size is not tried again.
        if (!faces_.contains(pixelSize)) faces_[pixelSize] = TTF_OpenFont(SYSTEM_FONT, pixelSize);
        return faces_[pixelSize];
    }

private:
    std::map<int, TTF_Font*> faces_;
};

// Counts characters, not bytes, and cuts only where one begins: one character of "éa" is the two
// bytes of "é".
std::string firstCharacters(const std::string& text, int count) {
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        if (!continuesUtf8Character(text[end]) && count-- == 0) break;
    }
    return text.substr(0, end);
}

}  // namespace

std::optional<Image> renderSystemText(const std::string& text, int pixelSize) {
    static Faces faces;
    TTF_Font* face = faces.ofSize(pixelSize);
    if (!face) {
        reportMissing(SYSTEM_FONT);
        return {};
    }
    int fitting = 0;
    if (text.empty() || TTF_MeasureUTF8(face, text.c_str(), Image::kMaxSide, nullptr, &fitting) != 0) return {};
    return toImage(Surface(TTF_RenderUTF8_Blended(face, firstCharacters(text, fitting).c_str(), {255, 255, 255, 255})));
}

}  // namespace engine
