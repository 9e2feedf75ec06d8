/*
 * Draws a text by copying each glyph's rectangle from the font's page. A change of text, width,
 * alignment or line breaking runs `layOut`, which replaces the placed glyphs and forgets their
 * single colours, since those go by position in the old layout. `draw` only reads what the last
 * layout left.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/core/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel* BitmapLabel::create(std::string_view text, std::string_view fontFile, float wrapWidth,
                                 TextAlignment alignment) {
    return make<BitmapLabel>(text, fontFile, wrapWidth, alignment);
}

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile, float wrapWidth, TextAlignment alignment)
    : Label(text), font_(BitmapFont::load(fontFile)), style_{wrapWidth, alignment} {
    if (font_) page_ = TextureCache::get().load(font_->getPageFile());
    // The base constructor cannot reach this class's `layOut`, so the first layout is made here,
    // once the font is loaded.
    layOut();
}

void BitmapLabel::setWidth(float wrapWidth) {
    style_.wrapWidth = wrapWidth;
    layOut();
}

void BitmapLabel::setAlignment(TextAlignment alignment) {
    style_.alignment = alignment;
    layOut();
}

void BitmapLabel::setLineBreakWithoutSpace(bool breakInsideWords) {
    style_.breakInsideWords = breakInsideWords;
    layOut();
}

void BitmapLabel::setGlyphColor(std::size_t glyph, Color color) {
    // The gap is filled with the label's present colour: if none is coloured yet, colouring glyph
    // 2 makes three entries.
    if (glyph >= glyphColors_.size()) glyphColors_.resize(glyph + 1, getColor());
    glyphColors_[glyph] = color;
}

void BitmapLabel::setColor(Color color) {
    Label::setColor(color);
    glyphColors_.clear();
}

void BitmapLabel::draw(Canvas& canvas) {
    for (std::size_t i = 0; i < layout_.glyphs.size(); ++i) {
        const Color color = i < glyphColors_.size() ? glyphColors_[i] : getColor();
        const TextLayout::PlacedGlyph& glyph = layout_.glyphs[i];
        const Rect pixels(glyph.pixels.origin + imageOffset_, glyph.pixels.size);
        canvas.drawRect(*page_, glyph.place, pixels, premultiply(color, getOpacity()));
    }
}

void BitmapLabel::layOut() {
    if (!font_) return;
    TextStyle style = style_;
    // Converts to the font's pixels: a width of 300 at scale 2 wraps at 150. A scale of 0 or less
    // turns wrapping off rather than dividing by it.
    style.wrapWidth = getScaleX() > 0 ? style.wrapWidth / getScaleX() : 0;
    layout_ = layOutText(*font_, decodeUtf8(getString()), style);
    glyphColors_.clear();
    // An emptied label keeps its box, so that what was fitted to it stays in place.
    if (layout_.lines > 0) setContentSize(layout_.size);
}

void BitmapLabel::onScaleChanged() {
    // Without wrapping the layout does not depend on the scale, and skipping it keeps the glyph
    // colours.
    if (style_.wrapWidth > 0) layOut();
}

}  // namespace engine
