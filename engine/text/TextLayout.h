#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class BitmapFont;

enum class TextAlignment { Left, Centre, Right };

struct TextStyle {
    float wrapWidth = 0;  // in the font's pixels; 0 or less for no wrapping
    TextAlignment alignment = TextAlignment::Left;
    bool breakInsideWords = false;
};

// A text set in a bitmap font: where each glyph goes, from the bottom left of the box around all lines.
struct TextLayout {
    struct PlacedGlyph {
        Rect place;
        Rect pixels;
        int index;  // of its character in `text`
    };

    std::u32string text;  // with the line feeds that wrapping added
    std::vector<PlacedGlyph> glyphs;
    Size size;
    int lines = 0;  // a final line feed opens none
};

TextLayout layOutText(const BitmapFont& font, std::u32string text, const TextStyle& style);

}  // namespace engine
