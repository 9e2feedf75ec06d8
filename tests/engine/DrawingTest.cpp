#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/backend/GlRenderer.h"
#include "engine/render/backend/GlWindow.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Pixels read back from the real GL back end, in a window of 100 by 100.
class DrawingTest : public ::testing::Test {
protected:
    static constexpr Size kSize{100, 100};

    DrawingTest() {
        engine.director.setWinSize(kSize);
        scene = Scene::create();
        engine.director.runWithScene(scene);
    }

    Sprite* box(Node* parent, Color color, Size size, Vec2 position, int z = 0) {
        Sprite* sprite = parent->addChild(Sprite::create(white, {{}, size}), z);
        sprite->setColor(color);
        sprite->setPosition(position);
        return sprite;
    }

    void expectPixels(std::initializer_list<std::pair<Vec2, Color>> expected) {
        engine.director.frame(0);
        const Image frame = engine.canvas.renderer().readFrame();
        for (const auto& [point, color] : expected) {
            const auto* pixel = &frame.pixels[4 * static_cast<std::size_t>((99 - point.y) * 100 + point.x)];
            SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
            EXPECT_NEAR(pixel[0], color.r, 2);
            EXPECT_NEAR(pixel[1], color.g, 2);
            EXPECT_NEAR(pixel[2], color.b, 2);
        }
    }

    TemporaryFolder folder;
    GlWindow window{"test", kSize, GlWindow::Kind::Offscreen};
    Engine engine{{folder.path(), folder.path(), std::make_unique<GlRenderer>(kSize)}};
    Ref<Texture> white = Texture::create(Image{1, 1, {255, 255, 255, 255}});
    Scene* scene;
};

TEST_F(DrawingTest, OrderFollowsZThenArrivalAndOneTextureIsOneCall) {
    Sprite* parent = box(scene, kRed, {40, 40}, {50, 50});
    box(parent, kWhite, {10, 10}, {40, 40}, 1);
    box(parent, kBlue, {20, 20}, {0, 0}, -1);
    box(parent, kBlue, {20, 20}, {40, 40});
    box(parent, kGreen, {20, 20}, {40, 40});
    box(box(scene, kRed, {9, 9}, {90, 10}), kRed, {9, 9}, {0, 0})->getParent()->setVisible(false);
    expectPixels({{{25, 25}, kBlue}, {{35, 35}, kRed}, {{62, 62}, kGreen}, {{70, 70}, kWhite}, {{85, 5}, kBlack}});
    EXPECT_EQ(engine.canvas.getDrawCalls(), 1);
}

TEST_F(DrawingTest, NodesTurnClockwiseAboutTheirAnchorAndLayersScaleAboutTheirCentre) {
    Sprite* hand = box(scene, kRed, {40, 6}, {20, 90});
    hand->setAnchorPoint({0, 0.5f});
    hand->setRotation(90);
    Layer* layer = scene->addChild(ColorLayer::create(kGreen, 255));
    layer->setScale(0.2f);
    layer->setPosition(30, 0);
    expectPixels({{{20, 55}, kRed}, {{50, 90}, kBlack}, {{20, 95}, kBlack}, {{72, 42}, kGreen}, {{68, 50}, kBlack}});
}

TEST_F(DrawingTest, ClippingHoldsForChildrenOnly) {
    Node* clip = scene->addChild(make<ClippingNode>());
    clip->setContentSize({30, 20});
    clip->setPosition(10, 10);
    box(clip, kRed, {500, 500}, {0, 0});
    box(scene, kGreen, {10, 10}, {80, 80});
    expectPixels({{{10, 10}, kRed}, {{39, 29}, kRed}, {{40, 20}, kBlack}, {{20, 30}, kBlack}, {{80, 80}, kGreen}});
}

TEST_F(DrawingTest, BlendingMixesOrAdds) {
    box(scene, {200, 0, 0}, kSize, {50, 50});
    box(scene, kBlue, {10, 10}, {10, 10})->setOpacity(128);
    box(scene, kBlue, {10, 10}, {30, 10})->setAdditive(true);
    box(scene, kWhite, {10, 10}, {50, 10})->setTexture(Texture::create(Image{1, 1, {0, 200, 0, 128}}));
    expectPixels({{{10, 10}, {100, 0, 128}}, {{30, 10}, {200, 0, 255}}, {{50, 10}, {100, 100, 0}}});
}

TEST_F(DrawingTest, PicturesStandUprightRepeatAndSurviveALostContext) {
    Image redOverGreen{1, 20, {}};
    for (int row = 0; row < 20; ++row) {
        const Color color = row < 10 ? kRed : kGreen;
        redOverGreen.pixels.insert(redOverGreen.pixels.end(), {color.r, color.g, color.b, 255});
    }
    ASSERT_TRUE(redOverGreen.save(resourcePath("flag.png"), ImageFormat::Png));
    Sprite* sprite = scene->addChild(Sprite::create("flag.png", {0, 0, 100, 100}));
    sprite->getTexture()->setRepeating(true);
    sprite->setPosition(50, 50);
    expectPixels({{{50, 95}, kRed}, {{50, 85}, kGreen}, {{50, 15}, kRed}});

    engine.canvas.renderer().destroyTexture(sprite->getTexture()->getHandle());
    engine.director.restoreDrawingContext();
    expectPixels({{{50, 95}, kRed}, {{50, 85}, kGreen}});
}

TEST_F(DrawingTest, APictureShownSmallerShowsTheMeanOfItsPixels) {
    // Six red columns to two green, at an eighth of their size. The odd sizes on the way down must not leave a gap.
    Image stripes{520, 16, {}};
    for (int pixel = 0; pixel < stripes.width * stripes.height; ++pixel) {
        const Color color = pixel % 8 < 6 ? kRed : kGreen;
        stripes.pixels.insert(stripes.pixels.end(), {color.r, color.g, color.b, 255});
    }
    Sprite* sprite = scene->addChild(Sprite::create(Texture::create(stripes)));
    sprite->setScale(0.125f);
    sprite->setPosition(50, 50);
    expectPixels({{{50, 50}, {192, 64, 0}}, {{30, 50}, {192, 64, 0}}});
}

TEST_F(DrawingTest, AProgressTimerSweepsClockwiseFromTheTop) {
    auto* timer = scene->addChild(make<ProgressTimer>(white));
    timer->setContentSize(kSize);
    timer->setPosition(50, 50);
    timer->setPercentage(37.5f);
    expectPixels({{{95, 95}, kWhite}, {{90, 30}, kWhite}, {{70, 10}, kBlack}, {{40, 90}, kBlack}});
}

TEST_F(DrawingTest, APictureOfOtherProportionsGetsBarsAndClipsAtItsOwnScale) {
    engine.director.setWinSize({200, 100});
    box(scene, kRed, {1000, 1000}, {0, 0});
    Node* rightHalf = scene->addChild(make<ClippingNode>());
    rightHalf->setContentSize({100, 100});
    rightHalf->setPosition(100, 0);
    box(rightHalf, kGreen, {1000, 1000}, {0, 0});
    expectPixels({{{50, 24}, kBlack},
                  {{0, 25}, kRed},
                  {{49, 74}, kRed},
                  {{50, 25}, kGreen},
                  {{99, 74}, kGreen},
                  {{50, 75}, kBlack}});
}

}  // namespace
}  // namespace engine
