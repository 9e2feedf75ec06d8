/*
 * Wraps the engine's bitmap font and label for the game. Creation refuses a font that cannot be
 * loaded, and the measuring methods turn the label's current layout into sizes after its scale.
 */
#include "ui/PlomLabel.h"

#include <algorithm>

#include "engine/text/BitmapFont.h"

namespace aiora {

using namespace engine;

std::shared_ptr<const PlomBMFontConfiguration> PlomFNTConfigLoadFile(std::string_view fontFile) {
    return BitmapFont::load(fontFile);
}

PlomLabel* PlomLabel::create(std::string_view text, std::string_view fontFile, float wrapWidth, TextAlignment alignment,
                             Vec2 imageOffset) {
    // Checked before the label exists, so a caller gets null in place of a label without a font.
    if (!PlomFNTConfigLoadFile(fontFile)) return nullptr;
    auto* label = make<PlomLabel>(text, fontFile, wrapWidth, alignment);
    label->setImageOffset(imageOffset);
    return label;
}

float PlomLabel::getRealH() const {
    const TextLayout& layout = getLayout();
    // An aligned text counts one line more than it has, which keeps a dialog's body clear of its title and buttons.
    const auto lines =
        getAlignment() == TextAlignment::Left ? layout.lines : std::ranges::count(layout.text, U'\n') + 2;
    // With a line height of 40 and a scale of 0.5, a centred text with one newline counts 1 + 2 =
    // 3 lines and gives 60.
    return static_cast<float>(lines * getFont()->getLineHeight()) * getScale();
}

float PlomLabel::getLetterPosXLeft(const TextLayout::PlacedGlyph& glyph) const {
    return glyph.place.minX() * getScaleX();
}

float PlomLabel::getLetterPosXRight(const TextLayout::PlacedGlyph& glyph) const {
    return glyph.place.maxX() * getScaleX();
}

}  // namespace aiora
