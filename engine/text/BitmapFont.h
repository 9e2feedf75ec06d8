#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

// A font description in the BMFont text format, with one page. All measures are in the page's pixels.
class BitmapFont {
public:
    struct Glyph {
        Rect rect;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Read once per file name. Null when the file cannot be read or is damaged; a later call tries again.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);
    // The page's file name is taken to lie beside `file`.
    BitmapFont(std::string_view description, std::string_view file);

    const Glyph* findGlyph(char32_t character) const;
    int getLineHeight() const { return lineHeight_; }
    const std::string& getPageFile() const { return pageFile_; }

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::string pageFile_;
    int lineHeight_ = 0;
};

}  // namespace engine
