/*
 * Opens PlomDialogs over a host node and checks their layout, chaining and closing. A dialog
 * disables its parent while it is open and enables it again when it closes, and a dialog can
 * itself be the parent of another. The layout tests read positions and boxes from the finished
 * nodes, and compare them with shares of the window or of the dialog. Some of them restart the
 * engine with another window size, which makes nodes from before unusable.
 */
#include <gmock/gmock.h>

#include "RecordingListener.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"
#include "ui/PlomLabel.h"

namespace aiora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Remembers only whether a dialog has disabled it.
struct Host : IDialogParent {
    void disable() override { enabled = false; }
    void enable() override { enabled = true; }
    bool enabled = true;
};

class PlomDialogTest : public testing_support::GameFixture {
protected:
    // The close button gets the id with which a dialog closes itself, so no listener has to act on
    // it.
    static PlomDialog* open(IDialogParent* parent, IPlomButtonListener* buttonListener) {
        PlomDialog* dialog = PlomDialog::create(parent, buttonListener, {0.8f, 0.6f});
        dialog->addClosebutton(PlomDialog::kCloseByItself);
        dialog->show();
        return dialog;
    }

    // The body is the first direct child that is a PlomLabel, or null if there is none. It is
    // looked up again after each setBody(), which may put another label in its place.
    static const PlomLabel* bodyOf(PlomDialog* dialog) {
        for (const Node* child : dialog->getChildren()) {
            if (const auto* label = dynamic_cast<const PlomLabel*>(child)) return label;
        }
        return nullptr;
    }

    testing_support::RecordingListener listener;
    Host* host = stage()->addChild(make<Host>());
};

TEST_F(PlomDialogTest, ItIsCentredAndSpreadsItsButtons) {
    // The dialog takes 0.8 by 0.6 of its host, 640 by 288, which leaves 80 at each side and 96
    // above and below.
    host->setContentSize({800, 480});
    PlomDialog* dialog = open(host, &listener);
    EXPECT_NEAR(dialog->getPositionX(), 80, 0.01f);
    EXPECT_NEAR(dialog->getPositionY(), 96, 0.01f);

    const PlomButton* first = dialog->addTextButton("a", 1);
    // A single button stands in the middle of the 640. With three they move to 128, 320 and 512,
    // so adding a button also shifts the earlier ones.
    EXPECT_FLOAT_EQ(first->getPositionX(), 320);
    const PlomButton* second = dialog->addTextButton("b", 2);
    const PlomButton* third = dialog->addTextButton("c", 3);
    EXPECT_FLOAT_EQ(first->getPositionX(), 128);
    EXPECT_FLOAT_EQ(second->getPositionX(), 320);
    EXPECT_FLOAT_EQ(third->getPositionX(), 512);
}

TEST_F(PlomDialogTest, PressesAndClosingGoToTheInnermostOfAChain) {
    // The reference keeps the dialog alive after it has been closed and removed, as isClosing() is
    // asked at the end.
    const Ref<PlomDialog> outer = open(host, &listener);
    const PlomButton* outerButton = outer->addTextButton("outer", 1);
    testing_support::RecordingListener innerListener;
    open(outer, &innerListener)->addTextButton("inner", 2);

    // A touch at the place of the outer button must not get through while the inner dialog is
    // open.
    tap(outerButton->convertToWorldSpace({}));
    press(2);
    EXPECT_THAT(listener.pressed, IsEmpty());
    EXPECT_THAT(innerListener.pressed, ElementsAre(2));

    // Both dialogs have a button with this id, and the inner one takes the press. The host stays
    // disabled because the outer dialog is still open.
    press(PlomDialog::kOwnCloseId);
    EXPECT_EQ(outer->getChildDialog(), nullptr);
    EXPECT_FALSE(host->enabled);
    press(1);
    EXPECT_THAT(listener.pressed, ElementsAre(1));

    // With the child gone, the same id now closes the outer dialog and frees the host.
    press(PlomDialog::kOwnCloseId);
    EXPECT_TRUE(outer->isClosing());
    EXPECT_TRUE(host->enabled);
    EXPECT_THAT(host->getChildren(), IsEmpty());
}

TEST_F(PlomDialogTest, ASecondChildReplacesTheFirst) {
    PlomDialog* outer = open(host, nullptr);
    // Held by a reference, because the outer dialog lets go of it when the second arrives.
    const Ref<PlomDialog> first = open(outer, nullptr);
    const PlomDialog* second = open(outer, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(outer->getChildDialog(), second);
}

TEST_F(PlomDialogTest, ACloseButtonWithItsOwnIdLeavesTheClosingToTheListener) {
    PlomDialog* dialog = PlomDialog::create(host, &listener, {0.8f, 0.8f});
    // With an id other than kCloseByItself the press is merely reported, and the dialog stays
    // open.
    dialog->addClosebutton(15);
    press(15);
    EXPECT_THAT(listener.pressed, ElementsAre(15));
    EXPECT_FALSE(dialog->isClosing());
}

TEST_F(PlomDialogTest, TheBodyShrinksUntilItFitsOrCanShrinkNoMore) {
    PlomDialog* dialog = open(host, nullptr);
    // Text scales are given for a window 800 high and shrink or grow with the real height.
    const float unit = kWindow.height / 800;
    const auto setWords = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "swing ";
        dialog->setBody(text);
        return bodyOf(dialog);
    };
    EXPECT_FLOAT_EQ(setWords(1)->getScale(), 1.4f * unit);
    // Sixty words do not fit at 1.4, so the scale drops until the real height is under 0.68 of the
    // dialog's. These checks come before the next setWords(), which may replace the label.
    const PlomLabel* shrunk = setWords(60);
    EXPECT_LT(shrunk->getScale(), 1.3f * unit);
    EXPECT_LT(shrunk->getRealH(), 0.68f * dialog->getContentSize().height);
    // The shrinking ends at a tenth of the full scale, 0.14, however long the text is.
    EXPECT_NEAR(setWords(3000)->getScale(), 0.14f * unit, 0.001f);

    // A word too wide for the line is not what the shrinking measures.
    dialog->setBody("Geschwindigkeitsbegrenzungsschild");
    EXPECT_FLOAT_EQ(bodyOf(dialog)->getScale(), 1.4f * unit);
}

// Whichever comes first, the body or the title and buttons, the body ends up between them.
TEST_F(PlomDialogTest, ABodyBesideItsPictureKeepsClearOfTheTitleAndTheButtons) {
    const std::string text = "Skip this task for 1000 coins?\nYou have 50000 coins.";
    // Each order gets a dialog of its own, which is closed at the end of the pass so that the next
    // opens on a free host.
    for (const bool bodyFirst : {true, false}) {
        PlomDialog* dialog = open(host, nullptr);
        if (bodyFirst) dialog->setBody(text);
        const Node* title = dialog->setTitle("Skip task");
        const PlomButton* button = dialog->addTextButton("Skip task", 1);
        dialog->setThumb(PU::addNode(nullptr, 0, 0, 100, 100), false);
        if (!bodyFirst) dialog->setBody(text);

        const Rect body = bodyOf(dialog)->getBoundingBox();
        // Below the title a tenth of the title's height must stay free as well.
        EXPECT_LT(body.maxY(), title->getBoundingBox().minY() - 0.1f * PU::getH(title)) << bodyFirst;
        EXPECT_GT(body.minY(), button->getPictureBox().maxY()) << bodyFirst;
        dialog->closeThisOrChildDialog();
    }
}

// A button's picture is centred on its position, half a button below the top of its bounding box, and a centred
// body draws one line fewer than its real height counts: this question has all the room it needs at full size.
TEST_F(PlomDialogTest, ABodyWithRoomBetweenTheTitleAndTheButtonsKeepsItsFullSize) {
    PlomDialog* dialog = PlomDialog::create(host, nullptr, {0.8f, 0.8f});
    const Node* ribbon = dialog->setTitle("Leaving already?");
    const PlomButton* button = dialog->addTextButton("Yes", 1);
    dialog->addTextButton("No", 2);
    dialog->setBody("Do you want to quit the game?");

    const PlomLabel* body = bodyOf(dialog);
    // The full scale of 1.4 shows that no shrinking took place.
    EXPECT_FLOAT_EQ(body->getScale(), 1.4f * kWindow.height / 800);
    const Rect picture = button->getPictureBox();
    EXPECT_NEAR(picture.centre().y, button->getPositionY(), 0.01f);
    EXPECT_GT(body->getBoundingBox().minY(), picture.maxY());
    EXPECT_LT(body->getBoundingBox().maxY(), ribbon->getBoundingBox().minY());
}

// In a dialog of that share of the screen.
PlomDialog* askToQuit(Scene* stage, Vec2 ratio) {
    // Makes its own host on the stage it is given, because the fixture's host belongs to the stage
    // from before a restart.
    auto* screen = stage->addChild(make<Host>());
    PlomDialog* dialog = PlomDialog::create(screen, nullptr, ratio);
    dialog->setTitle("Leaving already?");
    dialog->addTextButton("Yes", 1);
    dialog->addTextButton("No", 2);
    dialog->setBody("Do you want to quit the game?");
    return dialog;
}

// The smallest screens draw with a font of smaller lines; a question still takes the share of its dialog that it
// takes on a larger screen of the same shape.
TEST_F(PlomDialogTest, OnTheSmallestScreensTheQuestionKeepsItsShare) {
    // Returns a plain number, since the next call restarts the engine and takes the nodes with it.
    const auto bodyShare = [this](Size window) {
        restart(window);
        PlomDialog* dialog = askToQuit(stage(), {0.8f, 0.8f});
        return PU::getH(bodyOf(dialog)) / dialog->getContentSize().height;
    };
    struct Screens {
        Size small, large;
    };
    // The two screens of a pair have the same shape, 3:2 in the first and 4:3 in the others, so
    // the shares can be compared directly.
    for (const auto [small, large] :
         {Screens{{480, 320}, {960, 640}}, Screens{{400, 300}, {1024, 768}}, Screens{{320, 240}, {1024, 768}}}) {
        SCOPED_TRACE(small.width);
        const float share = bodyShare(large);
        // The fonts differ in line height, so the shares may differ by a tenth.
        EXPECT_NEAR(bodyShare(small), share, 0.1f * share);
    }
}

TEST_F(PlomDialogTest, TheAnswersStandBetweenTheFramesRosettes) {
    // How far the rosettes reach in from the frame's sides, in its widths.
    constexpr float kRosette = 0.046f;
    // The restart is needed for each window, while both ratios are tried on the same stage.
    for (const Size window : {Size(1280, 720), Size(1024, 768), Size(480, 320), Size(400, 300), Size(320, 240)}) {
        restart(window);
        for (const float ratio : {0.8f, 0.6f}) {
            SCOPED_TRACE(testing::Message() << ratio << " of " << window.width);
            const float width = askToQuit(stage(), {ratio, ratio})->getContentSize().width;
            for (const int id : {1, 2}) {
                // The picture's box is measured from the dialog's left side, like the limits
                // below. A dialog 1024 wide, 0.8 of 1280, keeps its answers between about 47.1 and
                // 976.9.
                const Rect answer = findButton(id)->getPictureBox();
                // Touching a rosette is all right.
                constexpr float kRounding = 0.01f;
                EXPECT_GE(answer.minX(), kRosette * width - kRounding) << id;
                EXPECT_LE(answer.maxX(), (1 - kRosette) * width + kRounding) << id;
            }
        }
    }
}

}  // namespace
}  // namespace aiora
