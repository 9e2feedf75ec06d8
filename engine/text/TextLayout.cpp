/*
 * Sets a text in a bitmap font in passes. `placeGlyphs` first sets it with only its own line
 * feeds; if there is a wrap width, `Wrapper` measures those places and adds line feeds, and
 * `placeGlyphs` sets the new text from scratch. `align` comes last because it needs the final
 * width of the box. Heights grow upwards from the bottom, so the first line lies highest.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/text/BitmapFont.h"

namespace engine {
namespace {

bool isWhiteSpace(char32_t c) {
    constexpr std::u32string_view kSingles = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (c >= 9 && c <= 13) || (c >= 0x2000 && c <= 0x200A) || kSingles.find(c) != std::u32string_view::npos;
}

// A line may break at any blank but those that are meant to hold their neighbours together.
bool isBreakingSpace(char32_t c) {
    return isWhiteSpace(c) && c != U'\xA0' && c != U'\x2007' && c != U'\x202F';
}

void trimEnd(std::u32string& text) {
    while (!text.empty() && isWhiteSpace(text.back())) text.pop_back();
}

TextLayout placeGlyphs(const BitmapFont& font, std::u32string text) {
    TextLayout layout;
    layout.text = std::move(text);
    if (layout.text.empty()) return layout;

    const auto lineHeight = static_cast<float>(font.getLineHeight());
    // The last character is left out, so "a\n" counts one line and "a\nb" two. The text must not
    // be empty here, or `end() - 1` would be invalid.
    layout.lines = 1 + static_cast<int>(std::count(layout.text.begin(), layout.text.end() - 1, U'\n'));
    layout.size.height = static_cast<float>(layout.lines) * lineHeight;
    Vec2 pen(0, layout.size.height);
    float overhang = 0;
    for (int index = 0; index < std::ssize(layout.text); ++index) {
        if (layout.text[index] == U'\n') {
            pen = {0, pen.y - lineHeight};
        } else if (const BitmapFont::Glyph* glyph = font.findGlyph(layout.text[index])) {
            const Size size = glyph->rect.size;
            // `yOffset` counts down from the line's top, while a rectangle starts at its bottom
            // left: with the pen at 40, an offset of 5 and a height of 20, the corner lies at 15.
            const Vec2 corner = pen + Vec2(glyph->xOffset, -glyph->yOffset) - Vec2(0, size.height);
            layout.glyphs.push_back({{corner, size}, glyph->rect, index});
            pen.x += static_cast<float>(glyph->xAdvance);
            layout.size.width = std::max(layout.size.width, pen.x);
            overhang = std::max(0.f, size.width - static_cast<float>(glyph->xAdvance));
        }
    }
    layout.size.width += overhang;
    return layout;
}

// Walks a text that was set without wrapping, and copies it with a line feed wherever a line grows too wide.
class Wrapper {
public:
    explicit Wrapper(const TextStyle& style) : style_(style) {}

    std::u32string wrap(const TextLayout& layout) {
        auto glyph = layout.glyphs.begin();
        for (int index = 0; index < std::ssize(layout.text); ++index) {
            // Characters that the font lacks have no placed glyph, so the iterator moves on only
            // when its index matches.
            const bool hasGlyph = glyph != layout.glyphs.end() && glyph->index == index;
            add(layout.text[index], hasGlyph ? &(glyph++)->place : nullptr);
        }
        return result_ + word_;
    }

private:
    // Positions are those of the unwrapped line, so a width is measured from where the present
    // line began: with a wrap width of 100 and a line begun at 240, a glyph that ends at 350
    // sticks out by 10.
    void add(char32_t character, const Rect* place) {
        if (place && !wordStart_) wordStart_ = place->minX();
        if (place && !lineStart_) lineStart_ = wordStart_;

        if (character == U'\n') return endLine();
        const bool sticksOut = !isBreakingSpace(character) && place && place->maxX() - *lineStart_ > style_.wrapWidth;
        // A glyph that opens its line stays there even if it is wider than the wrap width.
        // Otherwise the call below would repeat without end.
        if (sticksOut && style_.breakInsideWords && *lineStart_ != place->minX()) {
            endLine();
            return add(character, place);
        }
        // The word so far is still apart in `word_`, so the line feed can go in front of it.
        if (sticksOut && !style_.breakInsideWords) moveWordToNewLine();
        word_ += character;
        if (isBreakingSpace(character)) endWord();
    }

    void endWord() {
        result_ += std::exchange(word_, {});
        wordStart_.reset();
    }

    void endLine() {
        trimEnd(word_);
        word_ += U'\n';
        endWord();
        lineStart_.reset();
    }

    void moveWordToNewLine() {
        // A word wider than a whole line comes here again for each further glyph that sticks out.
        // Trimming also removes the line feed added last time, so they do not pile up.
        trimEnd(result_);
        if (!result_.empty()) result_ += U'\n';
        lineStart_.reset();
    }

    // Held by reference, so the style must outlive the wrapper.
    const TextStyle& style_;
    std::u32string result_, word_;
    std::optional<float> wordStart_, lineStart_;
};

void align(TextLayout& layout, float share) {
    for (auto first = layout.glyphs.begin(); first != layout.glyphs.end();) {
        // On the last line this is `npos`, which no index exceeds, so the line runs to the end of
        // the glyphs.
        const std::size_t lineEnd = layout.text.find(U'\n', first->index);
        const auto end = std::find_if(first, layout.glyphs.end(), [lineEnd](const auto& glyph) {
            return static_cast<std::size_t>(glyph.index) > lineEnd;
        });
        // `end - 1` exists because `first` is itself on the line. In a box 100 wide, a line that
        // ends at 60 moves by 20 when centred and by 40 when set right.
        const float shift = (layout.size.width - (end - 1)->place.maxX()) * share;
        for (; first != end; ++first) first->place.origin.x += shift;
    }
}

}  // namespace

TextLayout layOutText(const BitmapFont& font, std::u32string text, const TextStyle& style) {
    TextLayout layout = placeGlyphs(font, std::move(text));
    if (style.wrapWidth > 0) layout = placeGlyphs(font, Wrapper(style).wrap(layout));
    if (style.alignment != TextAlignment::Left) align(layout, style.alignment == TextAlignment::Centre ? 0.5f : 1);
    return layout;
}

}  // namespace engine
