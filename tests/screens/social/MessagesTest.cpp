/*
 * Fills the message store, opens the inbox and checks how it pages, collects gifts, words its rows
 * and behaves under a dialog. Messages may be added before the inbox is made or while it is open;
 * in the second case a few frames pass before the rows are read. Rows are pressed by an identifier
 * that counts on from kFirstRow across the pages. Texts are compared with sentences put together
 * from the same localised strings that the game uses.
 */
#include <algorithm>

#include "app/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/SystemLabel.h"
#include "model/Character.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/social/Messages.h"
#include "services/messages/MessageStore.h"
#include "support/GameFixture.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

enum ButtonId { kClose = 0, kNextPage = 1, kFirstRow = 1000 };

class MessagesTest : public testing_support::GameFixture {
protected:
    // Gives every message its own id, counting from 0, and stores them all before the inbox is
    // created. With a count of 0 the inbox opens empty and the type has no effect.
    Messages* openInbox(int count, PlomMessageType type) {
        MenuSceneQuellara* menu = launchMenu();
        for (int i = 0; i < count; ++i) {
            settings()->getMsgStore()->addNewMessages({{std::to_string(i), "", "4711", "Ariadne", "me", type, ""}});
        }
        Messages* inbox = Messages::create(menu, settings());
        inbox->show();
        return inbox;
    }
};

TEST_F(MessagesTest, CollectingTheLastPagesOnlyGiftTurnsBackAPage) {
    // Five rows fit on a page, so 11 gifts make pages of 5, 5 and 1. Collecting the eleventh
    // leaves 10, which fill just two pages.
    openInbox(11, MESSAGE_COINS_GIFT);
    const std::string title = Localization::getStr("messages");
    const int coins = player()->getCoins();
    press(kNextPage);
    press(kNextPage);
    EXPECT_TRUE(showsText(title + " 3/3"));

    // Row numbers do not start again on each page: the eleventh message is row 10 even though it
    // stands alone on page three.
    press(kFirstRow + 10);
    EXPECT_EQ(player()->getCoins(), coins + 200);
    EXPECT_TRUE(showsText(title + " 2/2"));
    EXPECT_NE(findButton(kFirstRow + 9), nullptr);
}

TEST_F(MessagesTest, WhatCannotBeAnsweredStaysInTheInbox) {
    Messages* inbox = openInbox(1, MESSAGE_OTHER);
    settings()->getMsgStore()->addNewMessages({{"plea", "", "4711", "Ariadne", "me", MESSAGE_LIFE_REQUEST, ""}});
    frames();

    press(kFirstRow);
    ASSERT_NE(inbox->getChildDialog(), nullptr);
    press(PlomDialog::kOwnCloseId);
    // Logged out, and a row that the store no longer has.
    press(kFirstRow + 1);
    // No button exists for a third row, so the handler is called directly. Both messages must
    // still be there afterwards.
    inbox->plomButtonPressed(kFirstRow + 2);
    EXPECT_EQ(inbox->totalMessages(), 2);

    press(kClose);
    EXPECT_EQ(shown<Messages>(), nullptr);
}

TEST_F(MessagesTest, ALongNameLeavesTheRestOfItsRowToRead) {
    MenuSceneQuellara* menu = launchMenu();
    settings()->getMsgStore()->addNewMessages(
        {{"m1", "", "4711", std::string(10'000, 'X'), "me", MESSAGE_LIFE_GIFT, ""}});
    Messages::create(menu, settings())->show();
    // The 10,000 letters are cut to 19 and an ellipsis, 20 characters in all.
    EXPECT_TRUE(showsText(Localization::getStrReplace("gavelife", "%name%", std::string(19, 'X') + "\u2026")));
}

// A dialog over the inbox brings its own frame, which would otherwise stand inside the inbox's.
TEST_F(MessagesTest, ADialogOverTheInboxIsTheOnlyFrameOnShow) {
    // Counts the visible sprites that use the frame's texture. Inside this test the name hides the
    // fixture's function that lets frames pass.
    const auto frames = [] {
        const engine::Texture* frame = engine::TextureCache::get().load("shopbg.png");
        const auto nodes = engine::Director::get().getRunningScene()->listFrontToBack();
        return std::ranges::count_if(nodes, [frame](const engine::Node* node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            return sprite && sprite->getTexture() == frame && sprite->isVisibleWithAncestors();
        });
    };
    Messages* inbox = openInbox(1, MESSAGE_OTHER);
    ASSERT_EQ(frames(), 1);
    press(kFirstRow);
    ASSERT_NE(inbox->getChildDialog(), nullptr);
    EXPECT_EQ(frames(), 1);
    press(PlomDialog::kOwnCloseId);
    EXPECT_EQ(frames(), 1);
    EXPECT_NE(findButton(kFirstRow), nullptr);
}

// The game's own gifts come from a character, whose index stands in for the sender's id. A name is never read for
// placeholders.
TEST_F(MessagesTest, TheSentenceNamesTheSenderAndTheGift) {
    openInbox(0, MESSAGE_COINS_GIFT);
    settings()->getMsgStore()->addNewMessages({{"1", "", "3", "Mallory", "me", MESSAGE_LIFE_GIFT, ""},
                                               {"2", "", "4711", "Ariadne %d", "me", MESSAGE_COINS_GIFT, ""}});
    frames();

    // The sender's id "3" is an index into the characters, so the row shows that character's name
    // and not "Mallory".
    const std::string hero = settings()->getCharacterInIndex(3)->getBuyName();
    EXPECT_TRUE(showsText(Localization::getStrReplace("gavelife", "%name%", hero)));
    std::string coins = Localization::getStrReplace("gaveitem", "%d", "200 " + Localization::getStr("coins"));
    // The name goes in last. Put in before the gift, its own "%d" would be open to replacement as
    // well.
    Localization::replaceAllInPlace(coins, "%name%", "Ariadne %d");
    EXPECT_TRUE(showsText(coins)) << coins;
}

TEST_F(MessagesTest, EveryRowOfAPageWritesAtOneSize) {
    Messages* inbox = openInbox(0, MESSAGE_COINS_GIFT);
    // A very short name and a long one: fitted separately, the two rows would come out at
    // different scales.
    settings()->getMsgStore()->addNewMessages(
        {{"1", "", "4711", "Io", "me", MESSAGE_LIFE_GIFT, ""},
         {"2", "", "4712", "Kassiopeia Andromeda Euphrosyne", "me", MESSAGE_COINS_GIFT, ""}});
    frames();

    std::vector<float> scales;
    for (engine::Node* node : inbox->listFrontToBack()) {
        if (dynamic_cast<engine::SystemLabel*>(node)) scales.push_back(node->getScale());
    }
    // Only the two rows use system labels, so a different count would mean that something else is
    // being compared.
    ASSERT_EQ(scales.size(), 2);
    EXPECT_FLOAT_EQ(scales[0], scales[1]);
}

}  // namespace
}  // namespace aiora
