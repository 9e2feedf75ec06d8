/*
 * Checks wrapping, alignment and glyph placement against a small font built in memory, so the
 * expected numbers follow from its metrics: a character advances by 10 and a line is 20 high. The
 * last test checks how broken UTF-8 is decoded.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

const BitmapFont kFont(
    "common lineHeight=20 base=16\r\npage id=0 file=\"page.png\"\nchars count=3\n"
    "char id=97 x=1 y=2 width=10 height=12 xoffset=0 yoffset=5 xadvance=10\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\n"
    "char id=160 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\n",
    "fonts/test.fnt");

TEST(TextLayoutTest, LinesWrapAtWordsOrInsideThem) {
    const struct {
        std::u32string text;
        bool insideWords;
        std::u32string wrapped;
    } cases[] = {
        {U"aa aa aa", false, U"aa aa\naa"},
        {U"aaaaaaa a", false, U"aaaaaaa\na"},
        {U"a aaaaaaa", false, U"a\naaaaaaa"},
        {U"aaaaaaa", true, U"aaaaa\naa"},
        {U"aa \n\naa?", false, U"aa \n\naa?"},
        {U"", false, U""},
        // A price and its coin stay together.
        {U"aa a\u00A0a", false, U"aa\na\u00A0a"},
    };
    // A width of 50 holds five characters, so "aa aa" just fits and the third word wraps. A longer
    // word stays whole unless insideWords is set.
    for (const auto& c : cases) {
        EXPECT_EQ(layOutText(kFont, c.text, {50, TextAlignment::Left, c.insideWords}).text, c.wrapped);
    }
}

TEST(TextLayoutTest, GlyphsHangFromTheirLineAndEachLineIsAlignedAlone) {
    const TextLayout layout = layOutText(kFont, U"aaa\n?a\n", {0, TextAlignment::Centre});
    EXPECT_EQ(kFont.getPageFile(), "fonts/page.png");
    EXPECT_EQ(layout.size, Size(30, 40));
    ASSERT_EQ(layout.glyphs.size(), 4U);
    // y grows upwards: 40 less the offset of 5 and the height of 12 is 23, and one line lower it
    // is 3. The ? has no glyph and takes no width, so the second line is 10 wide and starts at (30
    // - 10) / 2 = 10.
    EXPECT_EQ(layout.glyphs[0].place, Rect(0, 23, 10, 12));
    EXPECT_EQ(layout.glyphs[3].place, Rect(10, 3, 10, 12));
}

TEST(TextLayoutTest, BrokenUtf8BecomesCharactersWithoutAGlyph) {
    // The stray byte and the character cut short become one U+FFFF each, not one for each byte.
    EXPECT_EQ(decodeUtf8("\xC3\xA4\x80z\xE2\x82"), U"\xE4\xFFFFz\xFFFF");
}

}  // namespace
}  // namespace engine
