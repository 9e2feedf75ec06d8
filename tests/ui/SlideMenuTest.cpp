/*
 * Drives a carousel of four slides with simulated touches, and checks where it comes to rest, what
 * it tells its listener and how it shows the slides beside the centred one. Positions are counted
 * in slides from 0, so 1 means that the second slide is centred. The fixture puts the carousel on
 * stage; a test then places the row, moves the finger and runs frames until the row is at rest
 * before it looks.
 */
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "RecordingListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "support/GameFixture.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/SlideMenu.h"

namespace aiora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The carousel starts at 100, 100 and is 1000 by 400, so its middle is at 100 + 500 and 100 + 200.
constexpr Vec2 kMiddle{600, 300};
constexpr float kSpacing = 200;
constexpr int kFramesToRest = 120;

// Four slides, 200 points wide in the centre and 200 points apart.
class SlideMenuTest : public testing_support::GameFixture {
protected:
    SlideMenuTest() {
        for (int i = 0; i < 4; ++i) PU::addNode(menu, 0, 0, 100, 100);
        menu->activate(false, 60, 1, 0.5f, false);
    }

    // Positive steps, in slides, lead to later slides.
    void dragAndHold(int steps, float step) {
        // The finger stays down, so that the caller can drag on or choose how to let go. A step of
        // 0.05 moves it 10 points to the left.
        finger = kMiddle;
        down(finger);
        for (int i = 0; i < steps; ++i) move(finger -= Vec2(step * kSpacing, 0));
    }

    // Declared before menu, whose initializer takes its address: members are built in order of
    // declaration.
    testing_support::RecordingListener listener;
    SlideMenu* menu = stage()->addChild(SlideMenu::create(100, 100, 1000, 400, &listener, 0));
    Vec2 finger;
};

TEST_F(SlideMenuTest, AReleaseSettlesByWhereAndHowFastTheRowWent) {
    struct Case {
        const char* name;
        float start;
        int steps;
        float step, rest;
    };
    // Speed decides first: 4 steps of 0.05 and 20 of 0.01 both cover 0.2 of a slide, but only the
    // quick ones reach the next. Slow steps forward must add up to more, as 40 of 0.01 do with
    // 0.4.
    for (const auto& [name, start, steps, step, rest] : {
             Case{"a short fling", 0, 4, 0.05f, 1},
             Case{"a slow nudge", 1, 20, 0.01f, 1},
             Case{"a slow drag past a third", 1, 40, 0.01f, 2},
             Case{"a slow nudge back", 3, 20, -0.01f, 2},
             Case{"a fling beyond the last", 3, 10, 0.1f, 3},
             Case{"a fling before the first", 0, 10, -0.1f, 0},
         }) {
        menu->setSlidePos(start);
        dragAndHold(steps, step);
        up(finger);
        frames(kFramesToRest);
        EXPECT_NEAR(menu->getSlidePos(), rest, 1e-5f) << name;
        EXPECT_EQ(menu->getSelectedSlide(), static_cast<int>(rest)) << name;
        EXPECT_EQ(listener.scrolledTo, menu->getSlidePos()) << name;
    }
    // The listener gathers over all the cases, so this one check shows that no drag was taken for
    // a choice.
    EXPECT_THAT(listener.chosen, IsEmpty());
}

TEST_F(SlideMenuTest, AMouseThatReportsManyTimesAFrameStillFlings) {
    down(finger = kMiddle);
    // Forty points are 0.2 of a slide, as in the short fling above, so the ten moves within a
    // frame have to count together as speed.
    for (int frame = 0; frame < 4; ++frame) {
        for (int i = 0; i < 10; ++i) Director::get().input().touch(TouchPhase::Moved, finger -= Vec2(1, 0));
        frames();
    }
    up(finger);
    frames(kFramesToRest);
    EXPECT_EQ(menu->getSelectedSlide(), 1);
}

TEST_F(SlideMenuTest, TheEndIsARubberBandAndLeavingTheCarouselLetsGo) {
    menu->setSlidePos(3);
    dragAndHold(2, 0.1f);
    // A drag of 0.2 past the end shows as only 0.184, and two slides more stop at half a slide.
    EXPECT_NEAR(menu->getSlidePos(), 3.184f, 1e-4f);
    move(finger -= Vec2(400, 0));
    EXPECT_EQ(menu->getSlidePos(), 3.5f);
    // The carousel ends at a height of 500, and x is still within it at 160, so it is the height
    // alone that lets go. No release is sent.
    move({finger.x, 600});
    frames(kFramesToRest);
    EXPECT_EQ(menu->getSlidePos(), 3);
}

TEST_F(SlideMenuTest, ATapCentresANeighbourAndChoosesTheCentredSlide) {
    // A neighbour stands 1.21 spacings from the middle, which is 242 points, so this lands near
    // its centre.
    tap(kMiddle + Vec2(kSpacing + 40, 0));
    frames(kFramesToRest);
    EXPECT_EQ(menu->getSlidePos(), 1);
    EXPECT_THAT(listener.chosen, IsEmpty());

    // A finger held for 20 frames is no tap, even on the centred slide.
    down(kMiddle);
    frames(20);
    up(kMiddle);
    EXPECT_THAT(listener.chosen, IsEmpty());
    tap(kMiddle);
    EXPECT_THAT(listener.chosen, ElementsAre(1));
}

// A neighbour that has faded away entirely takes no tap; one that only fades still does.
TEST_F(SlideMenuTest, ATapOnANeighbourThatFadedAwayFallsOnNothing) {
    for (const bool fadeOut : {true, false}) {
        menu->setFadeOutUnselected(fadeOut);
        menu->setFadeUnselected(!fadeOut);
        menu->jumpTo(0);
        tap(kMiddle + Vec2(kSpacing + 40, 0));
        frames(kFramesToRest);
        EXPECT_EQ(menu->getSlidePos(), fadeOut ? 0 : 1) << fadeOut;
    }
    EXPECT_THAT(listener.chosen, IsEmpty());
}

TEST_F(SlideMenuTest, AButtonOnASlideKeepsItsTouchAndADisabledCarouselTakesNone) {
    menu->getChildren().front()->addChild(
        PlomButton::create(PU::addNode(nullptr, 0, 0, 10, 10), nullptr, 50, 50, &listener, 41));
    tap(kMiddle);
    menu->disable();
    // Still on the centred slide, which reaches 100 points to each side, but away from the button
    // in its middle.
    tap(kMiddle + Vec2(50, 0));
    EXPECT_THAT(listener.pressed, ElementsAre(41));
    EXPECT_THAT(listener.chosen, IsEmpty());
}

TEST_F(SlideMenuTest, NeighboursShrinkAndStepAsideAndFarSlidesAreHidden) {
    menu->jumpTo(1);
    const auto& slides = menu->getChildren();
    // The slides are 100 wide, so a scale of 2 gives the 200 of the centre, and a neighbour is 0.7
    // times that. In the carousel's own coordinates the centre is at 500.
    EXPECT_FLOAT_EQ(slides[1]->getScale(), 2);
    EXPECT_FLOAT_EQ(slides[0]->getScale(), 1.4f);
    EXPECT_FLOAT_EQ(slides[0]->getPositionX(), 500 - 1.21f * kSpacing);
    EXPECT_FLOAT_EQ(slides[2]->getPositionX(), 500 + 1.21f * kSpacing);
    EXPECT_FALSE(slides[3]->isVisible());
}

// A slide that is a bare node is shaded through its pictures, as colour and opacity do not pass to children.
TEST_F(SlideMenuTest, NeighboursDarkenAndFadeThroughTheirPicturesAndLoseTheirWords) {
    std::vector<std::pair<Sprite*, Label*>> contents;
    for (const Ref<Node>& slide : menu->getChildren()) {
        contents.emplace_back(slide->addChild(Sprite::create("notice.png")),
                              slide->addChild(BitmapLabel::create("40", PU::getDefaultFont())));
    }
    menu->setDarkenUnselected(true);
    menu->setFadeUnselectedWords(true);
    // The second value is the opacity expected of a neighbour's picture; its colour and its words
    // come out the same both ways.
    for (const auto& [fadeOut, neighbour] : {std::pair{false, 105}, {true, 0}}) {
        menu->setFadeUnselected(!fadeOut);
        menu->setFadeOutUnselected(fadeOut);
        menu->jumpTo(1);
        const auto& [picture, words] = contents[0];
        EXPECT_EQ(picture->getColor().r, 105) << fadeOut;
        EXPECT_EQ(picture->getOpacity(), neighbour) << fadeOut;
        EXPECT_EQ(words->getOpacity(), 0) << fadeOut;
        EXPECT_EQ(contents[1].first->getOpacity(), 255) << fadeOut;
        EXPECT_EQ(contents[1].second->getOpacity(), 255) << fadeOut;
    }
}

TEST_F(SlideMenuTest, TheChoiceOutlastsTheSlides) {
    menu->jumpTo(2);
    menu->removeAllChildren();
    // A frame runs with no slides left, so the update must cope with an empty row and not pull the
    // selection back into it.
    frames();
    EXPECT_EQ(menu->getSelectedSlide(), 2);
}

}  // namespace
}  // namespace aiora
