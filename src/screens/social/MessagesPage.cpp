/*
 * Builds the visible page of the inbox: title, page arrows, rows, and the social button or the
 * text for an empty store. Everything goes on one content layer, which is thrown away and made
 * anew at each rebuild, so nothing on it has to be updated in place. The sources are recorded
 * first, since the title, the empty text and the social button read the recorded values, and the
 * rows add their missing portraits to the record. Each row carries its message's store index in
 * its button id, which is how a press finds the message again.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "model/Character.h"
#include "screens/common/Buttons.h"
#include "screens/common/Names.h"
#include "screens/common/Portrait.h"
#include "screens/common/Prompts.h"
#include "screens/common/Spinner.h"
#include "screens/social/Messages.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/messages/MessageStore.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

// With more rows than this the social button would lie on them.
constexpr int kMostRowsWithSocialButton = 2;

struct RowLook {
    const char* textKey;
    const char* icon;
};

// The types follow the cases of actOnMessage(): one that falls to the default here is also
// answered there as unknown.
RowLook lookOf(PlomMessageType type) {
    switch (type) {
        case MESSAGE_LIFE_REQUEST: return {"requestlife", "shopmenu/sydan_nuoli128.png"};
        case MESSAGE_LIFE_GIFT: return {"gavelife", "shopmenu/sydan_plus128.png"};
        case MESSAGE_COINS_GIFT: return {"gaveitem", "coins/coin_icon.png"};
        default: return {"unknownmessage", "shopmenu/kirjekuori_kiinni_128.png"};
    }
}

// The game's own gifts come from its characters, whose index stands in for the sender's id. Null for a friend.
const Character* findCharacter(const Settings* settings, const std::string& senderId) {
    for (int index = 0; index < settings->getCharacterCount(); ++index) {
        // Compares whole strings, so "3" is the character at index 3, while "03" or a longer id
        // that begins with 3 is a friend.
        if (senderId == std::to_string(index)) return settings->getCharacterInIndex(index);
    }
    return nullptr;
}

}  // namespace

void Messages::updateMessages() {
    // The frame, the close button and the loading wheel hang on the dialog itself and outlive
    // this.
    removeChild(contentLayer_);
    contentLayer_ = addChild(Layer::create());
    contentLayer_->setContentSize(getContentSize());
    contentLayer_->setVisible(pressable_);
    notePageSources();
    // The store may have shrunk since the last build. On the second page of 6 messages page_ is 1;
    // when one is deleted, 5 are left on a single page and page_ becomes 0.
    page_ = std::clamp(page_, 0, totalPages() - 1);

    const auto [w, h] = getContentSize();
    addTitle();
    // The page counter changes the title's width, so a wheel already on show moves to the spot
    // addTitle() has just worked out.
    if (loadingSprite_) loadingSprite_->setPosition(loadingSpot_);
    if (totalPages() > 1) {
        // The play picture points right: the next page keeps it so, the previous one turns it round.
        addPageButton(kPreviousPageButton, 0.4f * w, 180, page_ > 0);
        addPageButton(kNextPageButton, 0.6f * w, 0, page_ < totalPages() - 1);
    }

    const int first = page_ * kRowsPerPage;
    // With 12 messages the third page starts at 10 and has 2 rows. Since page_ is clamped, zero
    // rows can only mean an empty store.
    const int rows = std::min(totalMessages() - first, kRowsPerPage);
    if (rows == 0) {
        // A server that failed has not said that there is nothing.
        const std::string text = builtFetchFailed_ ? connectionErrorText() : Localization::getStr("nomessages");
        PU::addLabelCentered(contentLayer_, text, w / 2, 2 * h / 3, 0.75f * w, 0.3f * h);
    }
    if (rows <= kMostRowsWithSocialButton) addSocialButton();
    for (int row = 0; row < rows; ++row) addRow(settings_->getMsgStore()->getMessages()[first + row], row);
    // Comes last because it works on the labels of rows that are already on the layer.
    giveNamesOneSize(contentLayer_);
}

void Messages::addTitle() {
    const auto [w, h] = getContentSize();
    std::string text = Localization::getStr("messages");
    // page_ counts from zero and the player from one, so the first of three pages reads 1/3.
    if (totalPages() > 1) text += fmt::format(" {}/{}", page_ + 1, totalPages());

    const float y = 0.93f * h;
    const Size title =
        PU::getSizeInPixels(PU::addLabel(contentLayer_, text, w / 2, y, 0.8f * w, 0.14f * h, 0.5f, 0.5f, 5));
    // The plate is one title height wider than the text, which leaves half a height at either end.
    PU::addCappedXBg(contentLayer_, "buttons/titlebg2.png", 62, w / 2, y, title.width + title.height,
                     1.2f * title.height, 0.5f, 0.5f, 4);
    // The plate's left end. For a panel 600 wide and a title of 200 by 40 it is (600 - 240) / 2 =
    // 180, and the spinner for a running fetch goes to the right end, at 420.
    loadingSpot_ = {(w - title.width - title.height) / 2, y};
    loadingSize_ = title.height;

    // No code here has to stop this spinner: when the server's state changes the page is stale,
    // and the rebuild drops it with the layer.
    if (builtServerState_ != MSGS_UPDATING) return;
    startAtRandomAngle(
        addSpinner(contentLayer_, (w + title.width + title.height) / 2, y, title.height / w, title.height / h, 5));
}

void Messages::addPageButton(ButtonId id, float x, float rotation, bool enabled) {
    Sprite* arrow = Sprite::create("buttons/button_play.png");
    arrow->setRotation(rotation);
    // At the first or last page the arrow stays in its place, grey and disabled, so the layout is
    // the same on every page.
    if (!enabled) arrow->setColor({150, 150, 150});

    PlomButton* button = addNodeButton(contentLayer_, arrow, {x, 0}, this, id, kEdgeButtonZ);
    PU::scaleNode(this, button, 0.18f, 0.22f);
    button->setEnabled(enabled);
}

void Messages::addSocialButton() {
    const auto [w, h] = getContentSize();
    const Vec2 centre{w / 2, 0.3f * h};
    // The recorded login decides, the same value isPageStale() compares, so logging in or out
    // swaps the button at the next update.
    if (builtLoggedIn_) {
        PlomButton* ask =
            PlomButton::createTextButton("buttons/buttonbg.png", "", Localization::getStr("askfriendsforlives"), 15,
                                         centre.x, centre.y, this, kAskFriendsButton, 250, 87);
        contentLayer_->addChild(PU::scaleNode(this, ask, 0.85f, 0.2f));
        return;
    }

    Node* face = PU::addNode(nullptr, 0, 0, 0.6f * h, 0.2f * h);
    // The logo's scaled width is measured first, and the label gets what remains of the face's 0.6
    // * h.
    const float logoWidth = PU::getW(PU::addSprite(face, "facebook_button.png", 0, 0.1f * h, 1, 1, 0, 0.5f));
    PU::addLabel(face, Localization::getStr("pleaseloginfabo2"), logoWidth, 0.1f * h, 0.6f * h - logoWidth, 0.2f * h, 0,
                 0.5f);
    addNodeButton(contentLayer_, face, centre, this, kLoginButton);
}

void Messages::addRow(const PlomMsg& message, int row) {
    const auto [w, h] = getContentSize();
    // Five rows share 0.7 of the panel's height. For h = 500 a row is 70 high, with a margin of
    // 3.5, a pad of 14, a picture of 59.5 and an icon column of 107.1, so the text starts at 77.
    const float height = 0.7f * h / kRowsPerPage;
    const float width = 0.8f * w;
    const float margin = 0.05f * height;
    const float pad = 0.2f * height;
    const float innerHeight = height - 2 * margin;
    const float pictureSize = height - 3 * margin;
    const float iconWidth = 1.8f * pictureSize;
    const float textX = pad + pictureSize + margin;

    const Character* character = findCharacter(settings_, message.senderId);
    const RowLook look = lookOf(message.type);
    std::string text = Localization::getStr(look.textKey);
    if (message.type == MESSAGE_COINS_GIFT) {
        // Replaces the placeholder with amount and word together, such as "200" and the localized
        // word for coins.
        Localization::replaceAllInPlace(text, "%d", fmt::format("{} {}", kGiftCoins, Localization::getStr("coins")));
    }
    // The name goes in last, so that nothing in it is taken for a placeholder.
    Localization::replaceAllInPlace(text, "%name%",
                                    character ? character->getBuyName() : shownName(message.senderName));

    Node* face = PU::addNode(nullptr, 0, 0, width, height);
    PU::addCappedXBg(face, "titlebg.png", 56, 0, 0, width, innerHeight, 0, 0);
    addNameLabel(face, text, 60, {textX, height / 2}, {width - textX - iconWidth, innerHeight}, {0, 0.5f});
    PU::addSpriteMaxSize(face, look.icon, width - iconWidth / 2, height / 2 - margin, iconWidth, innerHeight);

    rowSenderIds_[row] = message.senderId;
    // Only a friend's row waits for a portrait, as a character brings its own thumbnail.
    // isPageStale() checks the flag together with the sender id stored above, so the two have to
    // be set for the same row.
    rowPicturePending_[row] = !character && !hasPortrait(message.senderId);
    addPortrait(face, character ? character->getThumbnailSprite() : createPortrait(message.senderId), {pad, margin / 2},
                pictureSize);

    // Rows go down from 0.85 * h in steps of 0.14 * h: the first is centred at 0.78 * h and the
    // fifth at 0.22 * h.
    const Vec2 centre{w / 2, 0.85f * h - (row + 0.5f) * height};
    // Row 2 of page 1, both counted from zero, gets 1000 + 5 + 2 = 1007.
    addNodeButton(contentLayer_, face, centre, this, kFirstRowButton + page_ * kRowsPerPage + row)
        ->setSelectedScale(0.95f);
}

}  // namespace aiora
