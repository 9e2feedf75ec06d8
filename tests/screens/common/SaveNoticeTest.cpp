#include <sys/stat.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "model/SettingsPlayer.h"
#include "screens/common/SaveNotice.h"
#include "support/GameFixture.h"
#include "support/OnScreen.h"
#include "ui/PlomButton.h"

namespace aiora {
namespace {

using namespace engine;

class SaveNoticeTest : public testing_support::GameFixture {
protected:
    // A folder in place of the progress file, which no save can replace. A save still on its way would put the file
    // back between the two steps.
    void blockSaves() {
        letTheWriterFinish();
        ::unlink(progress.c_str());
        ::mkdir(progress.c_str(), 0700);
    }
    void unblockSaves() { ::rmdir(progress.c_str()); }

    // The writer alone: the notice must learn of the outcome through the frames.
    static void letTheWriterFinish() { Engine::current()->writer.waitUntilWritten(); }

    static Node* notice() { return dynamic_cast<SaveNotice*>(Director::get().getOverlay()); }

    static std::vector<std::string> noticeTexts() {
        std::vector<std::string> texts;
        for (Node* node : notice()->listFrontToBack()) {
            if (const auto* label = dynamic_cast<Label*>(node)) texts.push_back(label->getString());
        }
        return texts;
    }

    // The visible buttons of the running scene that the notice hides a part of.
    static int hiddenButtons() {
        const Rect shown = testing_support::onScreen(*notice());
        int hidden = 0;
        for (Node* node : Director::get().getRunningScene()->listFrontToBack()) {
            const auto* button = dynamic_cast<PlomButton*>(node);
            if (!button || !button->isVisibleWithAncestors()) continue;
            const Size overlap = shown.intersection(testing_support::pictureOnScreen(*button)).size;
            if (overlap.width > 0 && overlap.height > 0) ++hidden;
        }
        return hidden;
    }

    const std::string progress = dataPath(UserDefaults::kFileName);
};

TEST_F(SaveNoticeTest, StandsClearOfTheButtonsOfEveryScreenUntilASaveSucceeds) {
    skipTutorial();
    launchMenu();
    frames(2);
    EXPECT_FALSE(notice());

    blockSaves();
    player()->modifyCoinsAndSave(5);
    letTheWriterFinish();
    frames(2);
    ASSERT_TRUE(notice());
    EXPECT_EQ(noticeTexts(),
              (std::vector<std::string>{"Something is in the way of the save file.", "Progress cannot be saved"}));
    EXPECT_EQ(hiddenButtons(), 0) << "menu";

    // The level screen, and the shop, whose buttons fill the bottom edge.
    const std::pair<const char*, int> kScreens[] = {{"levels", 1}, {"shop", 2}};
    for (const auto& [screen, button] : kScreens) {
        press(button);
        frames(80);
        EXPECT_EQ(hiddenButtons(), 0) << screen;
    }
    startRound();
    frames(30);
    ASSERT_TRUE(notice());
    EXPECT_EQ(hiddenButtons(), 0) << "round";

    unblockSaves();
    player()->modifyCoinsAndSave(5);
    letTheWriterFinish();
    frames(2);
    EXPECT_FALSE(notice());
}

}  // namespace
}  // namespace aiora
