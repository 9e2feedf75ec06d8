/*
 * Looks at the scenery through the sprites that the scene really shows, found by their texture.
 * The tests fly the hero or set off an effect, let frames pass and then check coverage of the
 * window, counts of sprites, drawing order or colour. The seeds at the end are plain arithmetic
 * and need no round.
 */
#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/GameObject.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/scenery/LevelScenery.h"
#include "game/scenery/ScenerySeed.h"
#include "support/RoundFixture.h"

namespace aiora {
namespace {

using engine::Sprite;

class SceneryTest : public testing_support::RoundFixture {
protected:
    // Only direct children of the scene are searched. Textures are compared by address, which
    // works because the cache gives the same texture for the same picture.
    std::vector<Sprite*> visibleSprites(std::string_view picture) const {
        const engine::Texture* texture = engine::TextureCache::get().load(picture);
        std::vector<Sprite*> found;
        for (engine::Node* child : scene->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->getTexture() == texture && sprite->isVisible()) found.push_back(sprite);
        }
        return found;
    }

    // Sweeps from left to right, with covered as the right end of the unbroken stretch that starts
    // at 0. Gaps up to half a unit pass: after a tile that ends at 300, one from 300.4 to 600
    // extends the stretch to 600, while one from 301 leaves it at 300. An empty row covers
    // nothing. The row is taken by value because it gets sorted.
    bool spansTheWindow(std::vector<Sprite*> row) const {
        std::ranges::sort(row, {}, &Sprite::getPositionX);
        float covered = 0;
        for (const Sprite* tile : row) {
            const engine::Rect box = tile->getBoundingBox();
            if (box.minX() <= covered + 0.5f) covered = std::max(covered, box.maxX());
        }
        return covered >= kWindow.width;
    }
};

TEST_F(SceneryTest, RowsAndWaterCoverTheViewAtAnySpeed) {
    begin();
    launch();
    for (float x = 10; x < 1500; x += 3) {
        moveTo({x, 8});
        for (const auto kind : {BG_FRONT_BUSH, BG_MOUNTAINS_BACK, BG_MOUNTAINS, BG_MOUNTAINS_FRONT}) {
            if (x > 30) {
                ASSERT_TRUE(spansTheWindow(visibleSprites(levelTexture(LEVEL_1, kind)))) << kind << " at " << x;
            }
        }
        ASSERT_TRUE(spansTheWindow(visibleSprites("level1/water.png"))) << x;
    }
}

TEST_F(SceneryTest, StarsReachAboveTheHighestFlightOverTheFastestSky) {
    begin(LEVEL_KIDS);
    launch();
    for (float y = 100; y <= 1000; y += 100) moveTo({10, y});
    const auto skies = visibleSprites(levelTexture(LEVEL_KIDS, BG_SKY));
    ASSERT_TRUE(spansTheWindow(skies));
    const engine::Node* stars = skies.front()->getChildren().front();
    // The box of the stars is in the coordinates of their sky, which may be scaled and moved, so
    // its top edge is converted before it is compared with the window.
    EXPECT_GT(skies.front()->convertToWorldSpace({0, stars->getBoundingBox().maxY()}).y, kWindow.height);
}

TEST_F(SceneryTest, SplashesShareAFixedStockOfDropsAndGiveThemBack) {
    begin();
    round->doSplashEffect({20, 1}, 4, 1);
    EXPECT_EQ(visibleSprites("waterball.png").size(), 27u);
    EXPECT_EQ(visibleSprites("watersplash.png").size(), 6u);
    // The first splash holds 27 of the 50 drops, so this larger one has to do with the remaining
    // 23.
    round->doSplashEffect({30, 1}, 8, 1);
    EXPECT_EQ(visibleSprites("waterball.png").size(), 50u);

    frames(110);
    EXPECT_TRUE(visibleSprites("waterball.png").empty());
    EXPECT_TRUE(visibleSprites("watersplash.png").empty());
    // A full 27 again shows that the drops came back: had the first 27 been lost, only 23 would be
    // left.
    round->doSplashEffect({20, 1}, 4, 1);
    EXPECT_EQ(visibleSprites("waterball.png").size(), 27u);
}

TEST_F(SceneryTest, LightningTurnsThePillarsDarkAndLeavesNoTrace) {
    begin(LEVEL_3);
    const auto pillar = std::ranges::find_if(
        round->getObjects(), [](const GameObject* object) { return object->getObjectType() == OBJTYPE_BLOCK; });
    const Sprite* stone = (*pillar)->getSprite();
    // Waits for a moment without a bolt first, so that the flash found next is the start of a
    // strike and the frames counted below begin there.
    ASSERT_TRUE(runUntil([this] { return visibleSprites("level3/thunder.png").empty(); }));
    ASSERT_TRUE(runUntil([this] { return !visibleSprites("level3/thunderflash.png").empty(); }));
    EXPECT_EQ(stone->getColor(), engine::Color(15, 15, 15));
    EXPECT_GE(visibleSprites("level3/thunder.png").size(), 26u);
    // The flash lies behind every piece, down to those at the water, or it would pale the low ones to grey.
    const int flash = visibleSprites("level3/thunderflash.png").front()->getZOrder();
    for (const GameObject* object : round->getObjects()) {
        if (object->getObjectType() == OBJTYPE_BLOCK) {
            EXPECT_GT(object->getSprite()->getZOrder(), flash);
        }
    }
    // The far rain lights with the sky; the near rain falls in front of everything.
    for (const Sprite* drop : visibleSprites("level3/rain.png")) {
        if (drop->getZOrder() < 0) {
            EXPECT_LT(drop->getZOrder(), flash);
        }
    }
    // The loop above would also pass with no rain at all.
    ASSERT_FALSE(visibleSprites("level3/rain.png").empty());

    frames(38);
    EXPECT_EQ(stone->getColor(), engine::kWhite);
    EXPECT_TRUE(visibleSprites("level3/thunder.png").empty());
    EXPECT_TRUE(visibleSprites("level3/thunderbg.png").empty());
}

// The counts behind the seeds grow for as long as a round lasts. Their seeds are what 32-bit arithmetic that wraps
// would give, without the overflow that the sanitizers stop on.
TEST(ScenerySeeds, AreThoseOfCountsThatWrapAtThirtyTwoBits) {
    // Multiplies in 64 bits, where these products fit, then keeps the lower 32 bits, mixes them
    // and clears the sign bit.
    const auto expected = [](std::int64_t value) {
        return static_cast<int>((static_cast<std::uint32_t>(value) ^ 199788974u) & 0x7FFFFFFF);
    };
    // 191,000 times 11,242 is 2,147,222,000, just under the largest 32-bit int of 2,147,483,647;
    // the two counts after it go far beyond and have to wrap.
    for (const std::int64_t count : {0LL, 1LL, 191'000LL, 10'000'000LL, 2'147'483'647LL}) {
        EXPECT_EQ(seedForCount(static_cast<int>(count)), expected(count * 11242)) << count;
    }
    // The waterfall counts its pieces down past zero.
    EXPECT_EQ(mixSeed(kSeedStep * (7u - 100'000u)), expected((7 - 100'000) * 11242LL));
}

}  // namespace
}  // namespace aiora
