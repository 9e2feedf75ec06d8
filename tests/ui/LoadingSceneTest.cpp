#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "support/EngineFixture.h"
#include "ui/LoadingScene.h"

namespace aiora {
namespace {

using namespace engine;
using LoadingSceneTest = testing_support::EngineFixture;

TEST_F(LoadingSceneTest, ItNeedsNoSettingsAndBuildsItsSceneOnceAfterBeingSeen) {
    static int built = 0;
    Director& director = Director::get();
    director.runWithScene(LoadingScene::scene([] { return ++built, Scene::create(); }));
    frames(2);
    director.frame(0.25f);
    director.frame(0.25f);
    EXPECT_EQ(built, 0);
    frames(5);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(director.getRunningScene()->getChildren().empty());
}

}  // namespace
}  // namespace aiora
