/*
 * Checks the height a label reports against a font written on the spot, whose round numbers let
 * each expected height be worked out by hand. The fixture writes the font first, since the labels
 * then look it up by name.
 */
#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "support/EngineFixture.h"
#include "ui/PlomLabel.h"

namespace aiora {
namespace {

using namespace engine;

// Lines are 20 high; "a" and the blank are 10 wide.
class PlomLabelTest : public testing_support::EngineFixture {
protected:
    PlomLabelTest() {
        setFolders(dataPath(), dataPath());
        writeFileAtomically(dataPath("plain.fnt"),
                            "common lineHeight=20\npage id=0 file=\"plain.png\"\n"
                            "char id=97 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\n"
                            "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\n");
    }
};

TEST_F(PlomLabelTest, TheRealHeightFollowsLinesAlignmentAndScale) {
    struct Case {
        const char* text;
        TextAlignment alignment;
        float scale, height;
    };
    // The limit of 50 holds for the scaled text: "aaa aaa" is 70 wide and wraps into two lines,
    // but at half scale it is 35 wide and stays one line, 10 high. Eight letters without a blank
    // are not broken, though they are 80 wide.
    for (const auto& [text, alignment, scale, height] : {
             Case{"aa", TextAlignment::Left, 1, 20},
             Case{"aa", TextAlignment::Centre, 1, 40},
             Case{"aa\n", TextAlignment::Left, 1, 20},
             Case{"aa\n", TextAlignment::Right, 1, 60},
             Case{"aaa aaa", TextAlignment::Left, 1, 40},
             Case{"aaa aaa", TextAlignment::Left, 0.5f, 10},
             Case{"aaaaaaaa", TextAlignment::Left, 1, 20},
         }) {
        PlomLabel* label = PlomLabel::create(text, "plain.fnt", 50, alignment);
        label->setScale(scale);
        EXPECT_EQ(label->getRealH(), height) << text;
    }
}

TEST_F(PlomLabelTest, ThereIsNoLabelWithoutAFont) {
    EXPECT_EQ(PlomLabel::create("aa", "absent.fnt"), nullptr);
}

}  // namespace
}  // namespace aiora
