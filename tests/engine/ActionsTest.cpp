#include "engine/actions/Actions.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using namespace act;
using ActionsTest = testing_support::EngineFixture;

TEST_F(ActionsTest, HalfWayEachActionIsWhereItShouldBe) {
    struct Case {
        ActionPtr action;
        std::function<float(Node&)> read;
        float expected;
    };
    const Case cases[] = {
        {moveTo(1, {30, 0}), &Node::getPositionX, 20},
        {reverse(moveBy(1, {30, 0})), &Node::getPositionX, -5},
        {bezierBy(1, {0, 0}, {8, 0}, {8, 0}), &Node::getPositionX, 14},
        {scaleBy(1, 2), &Node::getScaleY, 3},
        {reverse(scaleBy(1, 2)), &Node::getScaleY, 1.5f},
        {rotateTo(1, 10), &Node::getRotation, 0},  // from 350, the short way
        {fadeOut(1), &Node::getOpacity, 127},
        {easeIn(moveBy(1, {40, 0}), 2), &Node::getPositionX, 20},
        {sequence({delay(1), easeSineInOut(moveBy(3, {100, 0}))}), &Node::getPositionX, 35},
        {repeat(moveBy(0.2f, {2, 0}), 5), &Node::getPositionX, 15},
        {together({moveBy(0.25f, {4, 0}), delay(1)}), &Node::getPositionX, 14},
        {easeInOut(sequence({moveBy(1, {6, 0}), moveBy(1, {-6, 0})}), 2), &Node::getPositionX, 16},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setPositionX(10);
        node->setScale(2);
        node->setRotation(350);
        c.action->start(node);
        c.action->seek(0.5f);
        EXPECT_NEAR(c.read(*node), c.expected, 0.01) << "case " << &c - cases;
    }
}

TEST_F(ActionsTest, ALongFrameSkipsNoStepAndAFinishedActionRunsAgain) {
    Node* node = stage()->addChild(Node::create());
    const ActionPtr action = sequence({moveBy(0.1f, {5, 0}), rotateBy(0.01f, 20), moveBy(0.1f, {5, 0}), hide()});
    for (int run = 1; run <= 2; ++run) {
        node->setVisible(true);
        node->runAction(action);
        Director::get().frame(3);
        EXPECT_EQ(node->getPositionX(), 10 * run);
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(node->getRotation(), 20 * run);
        EXPECT_TRUE(action->isDone());
    }
}

TEST_F(ActionsTest, RepeatingForeverLosesNoTime) {
    Node* node = stage()->addChild(Node::create());
    node->runAction(repeatForever(moveBy(0.07f, {7, 0})));
    frames(600);
    EXPECT_NEAR(node->getPositionX(), 1000, 0.1);
}

TEST_F(ActionsTest, ActionsWaitOffStageAndCleanUpStopsThem) {
    Scene* scene = stage();
    const Ref<Node> node = scene->addChild(Node::create());
    node->runAction(moveBy(1, {60, 0}));
    frames(10);
    node->removeFromParent(false);
    frames(10);
    scene->addChild(node);
    frames(10);
    EXPECT_NEAR(node->getPositionX(), 20, 0.01);

    node->removeFromParent();
    scene->addChild(node);
    frames(10);
    EXPECT_NEAR(node->getPositionX(), 20, 0.01);
}

}  // namespace
}  // namespace engine
