/*
 * Runs the loading scene in the Director without any settings and watches when it calls the
 * function that builds the next scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "support/EngineFixture.h"
#include "ui/LoadingScene.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

using namespace engine;
// The scene loads the texts of the loading screen.
class LoadingSceneTest : public testing_support::EngineFixture {
protected:
    ~LoadingSceneTest() override { Localization::unload(); }
};

TEST_F(LoadingSceneTest, ItNeedsNoSettingsAndBuildsItsSceneOnceAfterBeingSeen) {
    // Static, so that the lambda needs no capture, and reset because it outlives the test.
    static int built;
    built = 0;
    Director& director = Director::get();
    director.runWithScene(LoadingScene::scene([] { return ++built, Scene::create(); }));
    frames(2);
    // Half a second has passed, and the builder must still be waiting.
    director.frame(0.25f);
    director.frame(0.25f);
    EXPECT_EQ(built, 0);
    frames(5);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(director.getRunningScene()->getChildren().empty());
}

}  // namespace
}  // namespace aiora
