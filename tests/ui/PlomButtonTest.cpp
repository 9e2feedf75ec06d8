/*
 * Touches PlomButtons on a real stage and records which ids reach their listeners. down(), move()
 * and up() send the finger's steps one by one where the moment matters, and tap() sends a whole
 * press. The button under test hangs two nodes below the stage, so that hiding an ancestor can be
 * tried as well.
 */
#include <gmock/gmock.h>

#include "RecordingListener.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/Audio.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{400, 300};

class PlomButtonTest : public testing_support::GameFixture {
protected:
    // Buttons built from this face reach 50 to each side of kMiddle and 25 up and down.
    static Node* face() { return PU::addNode(nullptr, 0, 0, 100, 50); }

    PlomButton* addButton(int id, Node* selectedFace = nullptr) {
        return parent->addChild(PlomButton::create(face(), selectedFace, kMiddle.x, kMiddle.y, &listener, id));
    }

    testing_support::RecordingListener listener;
    // These initialisers use the stage, so the fixture's base must have set it up already. The
    // parent comes last because it is added to the grandparent.
    Node* grandparent = stage()->addChild(Node::create());
    Node* parent = grandparent->addChild(Node::create());
};

TEST_F(PlomButtonTest, APressGrowsTheButtonClicksAndIsReportedOnRelease) {
    PlomButton* button = addButton(7);
    button->setLabel(face());
    button->setTextScaleRatio(0.8f);
    down(kMiddle);
    // Pressing multiplies by 1.1, and the label keeps its own ratio within that: 0.8 times 1.1 is
    // 0.88.
    EXPECT_FLOAT_EQ(button->getBgNode()->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(button->getLabel()->getScale(), 0.88f);
    EXPECT_THAT(listener.pressed, IsEmpty());

    up(kMiddle);
    EXPECT_EQ(button->getBgNode()->getScale(), 1);
    EXPECT_EQ(button->getLabel()->getScale(), 0.8f);
    EXPECT_THAT(listener.pressed, ElementsAre(7));
    // The click has only been requested so far. A frame of a whole second is long enough to start
    // it.
    Audio::getAudio()->playSoundsForThisFrame(1);
    ASSERT_EQ(sounds.effects.size(), 1u);
    EXPECT_EQ(sounds.effects[0].file, "sounds/nappi.ogg");
}

TEST_F(PlomButtonTest, AFingerThatLeftDoesNotPressByComingBack) {
    addButton(7);
    down(kMiddle);
    // The face ends 50 from the middle, so 60 is outside, and that ends the press for good.
    move(kMiddle + Vec2(60, 0));
    move(kMiddle);
    up(kMiddle);
    EXPECT_THAT(listener.pressed, IsEmpty());
}

TEST_F(PlomButtonTest, TheTouchAreaFollowsScaleAndPaddings) {
    PlomButton* button = addButton(7);
    button->setScale(2);
    button->setTouchPaddings(10, 0, 0, -10);
    // The paddings are for left, right, top and bottom, and grow with the scale. At scale 2 the
    // face reaches 100 sideways and 50 up and down; 10 on the left makes 120, and -10 at the
    // bottom leaves 30.
    const std::pair<Vec2, bool> cases[] = {
        {{-119, 0}, true}, {{-121, 0}, false}, {{99, 49}, true}, {{101, 0}, false}, {{0, -29}, true}, {{0, -31}, false},
    };
    for (const auto& [offset, hit] : cases) {
        listener.pressed.clear();
        tap(kMiddle + offset);
        EXPECT_EQ(!listener.pressed.empty(), hit) << offset.x << ", " << offset.y;
    }
}

TEST_F(PlomButtonTest, AButtonThatIsNotLiveLeavesTheTouchToTheOneBeneath) {
    testing_support::RecordingListener beneath;
    // Added to the stage with order -1, this button lies behind the other at the same place.
    grandparent->getParent()->addChild(PlomButton::create(face(), nullptr, kMiddle.x, kMiddle.y, &beneath, 1), -1);
    PlomButton* button = addButton(7);
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->setEnabled(on); },
        [&](bool on) { grandparent->setVisible(on); },
        [&](bool on) { listener.pressable = on; },
    };
    // Each way of making the upper button dead is undone before the next is tried, so every tap
    // tests one of them alone. The final tap shows that the button is live again.
    for (const auto& setLive : switches) {
        setLive(false);
        tap(kMiddle);
        setLive(true);
    }
    tap(kMiddle);
    EXPECT_THAT(beneath.pressed, ElementsAre(1, 1, 1));
    EXPECT_THAT(listener.pressed, ElementsAre(7));
}

TEST_F(PlomButtonTest, AToggleShowsItsStateAndNotTheFinger) {
    Node* onFace = face();
    PlomButton* button = addButton(7, onFace);
    button->setToggleButton(true);
    // While the finger is down the faces still show the old state; the release swaps them. Two
    // rounds take the toggle on and off again.
    for (bool on : {true, false}) {
        down(kMiddle);
        EXPECT_EQ(onFace->isVisible(), !on);
        up(kMiddle);
        EXPECT_EQ(onFace->isVisible(), on);
        EXPECT_EQ(button->getBgNode()->isVisible(), !on);
    }
    EXPECT_THAT(listener.pressed, ElementsAre(7, 7));
}

}  // namespace
}  // namespace aiora
