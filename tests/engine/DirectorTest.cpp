#include <gmock/gmock.h>

#include <thread>

#include "engine/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Events = std::vector<std::string>;

// Writes down all that happens to it.
class Probe : public Node {
public:
    Probe(std::string name, Events& events, TouchMode mode = TouchMode::None)
        : name_(std::move(name)), events_(events) {
        setTouchMode(mode);
        setBackKeyEnabled(true);
    }
    ~Probe() override { note("freed"); }

    void update(float dt) override { note(dt > 0 ? "update" : "update without time"); }
    void cleanup() override { note("cleanup"); }
    void onBackKey() override { note("back"); }
    bool onTouchBegan(const Touch& touch) override {
        note("asked");
        return touch.location.x < claimsLeftOf;
    }
    void onTouchEnded(const Touch&) override {
        removeFromParent(false);
        note("ended");
    }
    void onTouchesEnded(Touches touches) override {
        note("ended at " + std::to_string(std::lround(touches[0].locationInView.y)));
    }

    float claimsLeftOf = 0;

private:
    void note(const std::string& event) { events_.push_back(name_ + " " + event); }

    std::string name_;
    Events& events_;
};

struct EventList {
    Events events;
};

class DirectorTest : protected EventList, public testing_support::EngineFixture {
protected:
    Events take() { return std::exchange(events, {}); }
};

TEST_F(DirectorTest, TheFrontHandlerIsAskedFirstAndAClaimKeepsTheTouch) {
    Scene* scene = stage();
    scene->addChild(make<Probe>("field", events, TouchMode::AllAtOnce), 9);
    scene->addChild(make<Probe>("front", events, TouchMode::OneByOne), 2);
    scene->addChild(make<Probe>("button", events, TouchMode::OneByOne), 1)->claimsLeftOf = 100;
    scene->addChild(make<Probe>("behind", events, TouchMode::OneByOne), -1);

    tap({500, 20});
    EXPECT_THAT(take(), ElementsAre("front asked", "button asked", "behind asked", "field ended at 700"));
    tap({50, 20});
    EXPECT_THAT(take(), ElementsAre("front asked", "button asked", "button ended", "button freed"));
}

TEST_F(DirectorTest, APushedDownSceneRestsAndAPoppedOneIsFreed) {
    stage()->addChild(make<Probe>("menu", events))->scheduleUpdate();
    Scene* round = Scene::create();
    round->addChild(make<Probe>("round", events));
    Director::get().pushScene(round);
    frames();
    backKey();
    EXPECT_THAT(take(), ElementsAre("menu update", "round back"));

    Director::get().popScene();
    frames(3);
    EXPECT_THAT(take(), ElementsAre("round cleanup", "round freed", "menu update without time", "menu update"));
    Director::get().popScene();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(DirectorTest, AnOverlayOutlastsEveryChangeOfSceneAndTakesNoInput) {
    Probe* overlay = make<Probe>("overlay", events, TouchMode::OneByOne);
    overlay->claimsLeftOf = 1e9f;
    overlay->scheduleUpdate();
    Director::get().setOverlay(overlay);
    stage()->addChild(make<Probe>("menu", events, TouchMode::OneByOne));
    Director::get().replaceScene(Scene::create());
    frames();
    tap({50, 20});
    backKey();
    const Events seen = take();
    EXPECT_THAT(seen, AllOf(Contains("menu freed"), Not(Contains("overlay asked")), Not(Contains("overlay back"))));
    EXPECT_EQ(seen.back(), "overlay update");

    Director::get().setOverlay(nullptr);
    frames();
    EXPECT_THAT(take(), ElementsAre("overlay cleanup", "overlay freed"));
}

TEST_F(DirectorTest, APauseHoldsHooksButNeitherInputNorPostedWork) {
    Director& director = Director::get();
    stage()->addChild(make<Probe>("node", events))->scheduleUpdate();
    director.pause();
    director.setFrameInterval(1.0 / 30);
    director.pause();
    backKey();
    EXPECT_THAT(take(), ElementsAre("node back"));

    std::thread([] { Director::post([] { Director::get().resume(); }); }).join();
    frames(2);
    EXPECT_THAT(take(), ElementsAre("node update without time", "node update"));
    EXPECT_EQ(director.getFrameInterval(), 1.0 / 60);
}

TEST_F(DirectorTest, AParticleBurstKeepsToItsCountAndRemovesItself) {
    const ParticleSettings burst{.totalParticles = 20, .emissionRate = 600, .duration = 0.1f, .life = 0.5f};
    const Ref<ParticleSystem> system = stage()->addChild(make<ParticleSystem>(burst, TextureCache::get().load("?")));
    system->setRemoveWhenFinished(true);
    frames(10);
    EXPECT_EQ(system->getParticleCount(), 20);
    EXPECT_FALSE(system->isActive());
    frames(30);
    EXPECT_EQ(system->getParent(), nullptr);
}

}  // namespace
}  // namespace engine
