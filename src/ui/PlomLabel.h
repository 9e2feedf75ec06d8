#pragma once

#include <memory>
#include <string_view>

#include "engine/text/BitmapLabel.h"

namespace aiora {

using PlomBMFontConfiguration = engine::BitmapFont;

// Read once per file name. Null when the file cannot be read; a later call tries again.
std::shared_ptr<const PlomBMFontConfiguration> PlomFNTConfigLoadFile(std::string_view fontFile);

// A bitmap label that can tell how much room its lines take at its present scale.
// A dialog shrinks its body text by this measure until the text fits.
class PlomLabel : public engine::BitmapLabel {
public:
    // Null when the font cannot be read.
    static PlomLabel* create(std::string_view text, std::string_view fontFile, float wrapWidth = -1,
                             engine::TextAlignment alignment = engine::TextAlignment::Left,
                             engine::Vec2 imageOffset = {});

    using BitmapLabel::BitmapLabel;

    void setCString(const char* text) { setString(text ? text : ""); }
    float getRealH() const;
    // The edges of one of the layout's glyphs, after the label's scale.
    float getLetterPosXLeft(const engine::TextLayout::PlacedGlyph& glyph) const;
    float getLetterPosXRight(const engine::TextLayout::PlacedGlyph& glyph) const;
};

}  // namespace aiora
