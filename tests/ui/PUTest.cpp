/*
 * Checks the static helpers of PU for random draws, eases, scaling to a box and capped
 * backgrounds. Nodes are made without a parent and measured directly, so nothing is drawn.
 */
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "ui/PU.h"

namespace aiora {
namespace {

using namespace engine;
using PUTest = testing_support::EngineFixture;

TEST_F(PUTest, ASeedReplaysTheSameDraws) {
    for (int run = 0; run < 2; ++run) {
        PU::setRandomSeed(0);
        for (int expected : {700675976, 2065207749, 545183254}) EXPECT_EQ(PU::getRandom(), expected);
    }
    PU::setRandomSeed(0);
    // The fraction comes from the low 16 bits of a draw: 700675976 leaves 30600, and 30600 / 65535
    // is about 0.467. Both ends, 0 and 1, can occur.
    EXPECT_FLOAT_EQ(PU::getRandomF(), (700675976 & 0xFFFF) / 65535.0f);
}

TEST_F(PUTest, EasesComeToRestExactly) {
    EXPECT_EQ(PU::easeIn(0), 0);
    EXPECT_EQ(PU::easeOut(1), 1);
    // Unlike easeOut, this one stops just short of 1.
    EXPECT_FLOAT_EQ(PU::easeIn(1), 0.999f);
    // The two halves mirror each other: 1/64 at a quarter, 1 less 1/64 at three quarters.
    EXPECT_FLOAT_EQ(PU::easeInOut(0.25f), 1.0f / 64);
    EXPECT_FLOAT_EQ(PU::easeInOut(0.75f), 63.0f / 64);
}

TEST_F(PUTest, FittingKeepsTheShapeAndStaysFiniteForAnEmptyNode) {
    struct Case {
        Size size;
        float uniform;
        Vec2 stretched;
    };
    // The box is 100 by 40. A node of 50 by 10 could grow by 2 and by 4, and the uniform scale
    // takes the smaller. A side of 0 has no say: it keeps scale 1 when stretched, and the other
    // side alone sets the uniform scale.
    for (const auto& [size, uniform, stretched] : {Case{{50, 10}, 2, {2, 4}}, Case{{10, 80}, 0.5f, {10, 0.5f}},
                                                   Case{{0, 10}, 4, {1, 4}}, Case{{0, 0}, 1, {1, 1}}}) {
        // Makes a new node at each call, since scaling changes the one it is given.
        const auto node = [&size] { return PU::addNode(nullptr, 0, 0, size.width, size.height); };
        EXPECT_EQ(PU::scaleNodeMaxSize(node(), 100, 40)->getScale(), uniform);
        const Node* exact = PU::scaleNodeMaxSizeNoAspect(node(), 100, 40);
        EXPECT_EQ(Vec2(exact->getScaleX(), exact->getScaleY()), stretched);
    }
}

// A layout can leave a box no room, or less than none; a negative scale would turn the node upside down and mirror it.
TEST_F(PUTest, ABoxWithNoRoomShrinksANodeAwayRatherThanTurnItOver) {
    struct Case {
        Size box;
        Vec2 uniform, stretched;
    };
    // A side of the box below 0 counts as 0, so 10 by 10 in -140 by 40 stretches to 0 and 4. The
    // uniform scale takes the smaller and is 0 in both directions.
    for (const auto& [box, uniform, stretched] :
         {Case{{-140, 40}, {0, 0}, {0, 4}}, Case{{100, -5}, {0, 0}, {10, 0}}, Case{{0, 40}, {0, 0}, {0, 4}}}) {
        const auto node = [] { return PU::addNode(nullptr, 0, 0, 10, 10); };
        const Node* fitted = PU::scaleNodeMaxSize(node(), box.width, box.height);
        EXPECT_EQ(Vec2(fitted->getScaleX(), fitted->getScaleY()), uniform) << box.width << "x" << box.height;
        const Node* exact = PU::scaleNodeMaxSizeNoAspect(node(), box.width, box.height);
        EXPECT_EQ(Vec2(exact->getScaleX(), exact->getScaleY()), stretched) << box.width << "x" << box.height;
    }
}

TEST_F(PUTest, ACappedBackgroundIsSeamlessAndDropsItsMiddleWhenNarrow) {
    const Node* wide = PU::addCappedXBg(nullptr, "buttons/buttonbg.png", 87, 0, 0, 600, 50);
    ASSERT_EQ(wide->getChildren().size(), 3u);
    float edge = 0;
    for (const Node* slice : wide->getChildren()) {
        // The slices come from left to right, each starting where the one before ended, beginning
        // at 0.
        EXPECT_NEAR(PU::getPosOfLeftEdge(slice), edge, 0.01f);
        EXPECT_NEAR(PU::getH(slice), 50, 0.01f);
        edge = PU::getPosOfRightEdge(slice);
    }
    EXPECT_NEAR(edge, 600, 0.01f);

    // A width of 20 is too little for a middle, so only the two caps remain.
    EXPECT_EQ(PU::addCappedXBg(nullptr, "buttons/buttonbg.png", 87, 0, 0, 20, 50)->getChildren().size(), 2u);
}

}  // namespace
}  // namespace aiora
