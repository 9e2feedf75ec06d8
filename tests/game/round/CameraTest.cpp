/*
 * Checks how the camera fits the world to a window and how it moves during a round. The first test
 * needs only window sizes; the others move the character or let frames pass, then read the camera
 * of the round.
 */
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "support/RoundFixture.h"

namespace aiora {
namespace {

TEST(CameraTest, ChoosesItsScaleByTheShapeAndSizeOfTheScreen) {
    const struct {
        engine::Size window;
        float zoom, scale, viewWidth, viewHeight;
    } cases[]{
        {{800, 480}, 1, 24, 33.3f, 20},
        {{1280, 800}, 0.9f, 36, 35.6f, 22.2f},
        {{1024, 768}, 0.7f, 23.9f, 42.9f, 32.1f},
        {{800, 600}, 1, 26.7f, 30, 22.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.height);
        const Camera camera(c.window);
        EXPECT_EQ(camera.getZoom(), c.zoom);
        EXPECT_NEAR(camera.getScale(), c.scale, 0.05);
        // The view is the window divided by the scale: 800 / 24 is 33.3 wide and 480 / 24 is 20
        // high.
        EXPECT_NEAR(camera.getCameraSize().x, c.viewWidth, 0.05);
        EXPECT_NEAR(camera.getCameraSize().y, c.viewHeight, 0.05);
    }
}

using GameCameraTest = testing_support::RoundFixture;

TEST_F(GameCameraTest, RisesToTheCharacterInTwoSecondsAndThenAsksForTheLaunch) {
    begin();
    const Camera& camera = *round->getCamera();
    const auto below = [&] { return character()->getPosition().y - camera.getCameraLocation().y; };
    // After 30 frames the camera has not yet closed in; by frame 110 it is level with the
    // character, and the hint follows within 15 more.
    frames(30);
    EXPECT_NEAR(below(), 40, 0.01);
    frames(80);
    EXPECT_NEAR(below(), 0, 0.2);
    EXPECT_FALSE(showsKey("taptolaunch"));
    frames(15);
    EXPECT_TRUE(showsKey("taptolaunch"));
    EXPECT_EQ(camera.getCameraLocation().x, camera.getCameraSizeHalf().x);
}

TEST_F(GameCameraTest, LeadsTheCharacterButStopsAtTheWaterAndAtDeath) {
    begin();
    launch();
    const Camera& camera = *round->getCamera();
    moveTo({200, 80}, {12, 0});
    frames(20);
    EXPECT_NEAR(camera.getCameraLocation().x - character()->getPosition().x, 6.5, 0.1);

    const engine::Vec2 onScreen = camera.transform(character()->getPosition());
    // transform() counts y up from the bottom and transformInverse() down from the top, so y is
    // turned over between them.
    const b2Vec2 touched = camera.transformInverse({onScreen.x, kWindow.height - onScreen.y});
    EXPECT_LT(b2Distance(touched, character()->getPosition()), 0.001);

    fallAt(200);
    EXPECT_FLOAT_EQ(camera.getCameraLocation().y - camera.getCameraSizeHalf().y, -2);
    const b2Vec2 atDeath = camera.getCameraLocation();
    moveTo({260, 40});
    EXPECT_EQ(camera.getCameraLocation(), atDeath);
}

}  // namespace
}  // namespace aiora
