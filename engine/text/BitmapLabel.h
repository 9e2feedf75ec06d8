#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A text in a bitmap font, drawn glyph by glyph in the label's colour and opacity.
// The wrap width is measured after the label's scale, so the text wraps again when the scale changes.
class BitmapLabel : public Label {
public:
    // A font that cannot be read gives a label that shows nothing.
    static BitmapLabel* create(std::string_view text, std::string_view fontFile, float wrapWidth = 0,
                               TextAlignment alignment = TextAlignment::Left);
    BitmapLabel(std::string_view text, std::string_view fontFile, float wrapWidth, TextAlignment alignment);

    void setWidth(float wrapWidth);
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return style_.alignment; }
    void setLineBreakWithoutSpace(bool breakInsideWords);

    // For a font whose glyphs lie this far, in pixels, from the top left of a shared page.
    void setImageOffset(Vec2 offset) { imageOffset_ = offset; }
    const TextLayout& getLayout() const { return layout_; }
    // Null when the font cannot be read.
    const BitmapFont* getFont() const { return font_.get(); }

    // Colours one glyph, by its place in the layout's glyphs, until the text or the label's colour changes.
    void setGlyphColor(std::size_t glyph, Color color);
    void setColor(Color color) override;

    void draw(Canvas& canvas) override;

protected:
    void layOut() final;
    void onScaleChanged() override;

private:
    std::shared_ptr<const BitmapFont> font_;
    Ref<Texture> page_;
    Vec2 imageOffset_;
    TextStyle style_;
    TextLayout layout_;
    std::vector<Color> glyphColors_;
};

}  // namespace engine
