/*
 * Runs the inbox dialog: its opening, its button presses, its frame updates and the answers to its
 * messages. Opening it asks the server for messages and builds a first page from what the store
 * already holds. Each frame then compares the page's recorded sources with the present ones and
 * rebuilds the page when one differs. A press on a row is turned back into an index in the store,
 * and the message there is answered by its type. Presses are refused while another dialog covers
 * the inbox, while the loading wheel's time runs, and until the first frame update after the inbox
 * is enabled again.
 */
#include "screens/social/Messages.h"

#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Buttons.h"
#include "screens/common/Portrait.h"
#include "screens/common/Spinner.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/messages/MessageStore.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kPanelZ = 9999;
constexpr int kSpinnerZ = 200;
constexpr float kSpinnerSeconds = 2;

void sendEvent(const std::string& action, int value) {
    Settings::aSendEvent("messages", action, "", value);
}

// The envelope rocks inside a plain node of 100 by 100, so the dialog places a node that keeps
// still.
Node* createRockingEnvelope() {
    Node* mount = PU::addNode(nullptr, 0, 0, 100, 100);
    Sprite* envelope = PU::addSpriteMaxSize(mount, "shopmenu/kirjekuori_kiinni_128.png", 50, 50, 70, 70);
    envelope->setRotation(5);
    rockForever(envelope, -10);
    return mount;
}

}  // namespace

Messages* Messages::create(IDialogParent* owner, Settings* settings) {
    auto* inbox = make<Messages>(settings);
    inbox->build(owner);
    return inbox;
}

Messages::Messages(Settings* settings) : settings_(settings) {}

// The panel gets its size first, because the backdrop, the close button and the page are all laid
// out from getContentSize().
void Messages::build(IDialogParent* owner) {
    initDialog(owner, this);
    placePanel(this, owner, {0.8f, 0.8f});
    frame_ = addBackdrop(this, "shopbg.png");
    const auto [w, h] = getContentSize();
    closeButton_ = addImageButton(this, "buttons/button_close.png", {0.92f * w, 0.05f * h}, {0.22f, 0.22f}, this,
                                  kCloseButton, kEdgeButtonZ);

    // Asked for before the first page is built, so that page records the state the request left
    // behind. When the state or the store's revision changes later, update() sees the difference
    // and rebuilds.
    settings_->getPlomMsg()->fetchMessagesFromServer();
    updateMessages();
    owner->addChild(this, kPanelZ);
    scheduleUpdate();
}

void Messages::show() {
    getDialogParent()->disable();
    Settings::aSendView("messages");
}

// What opens over the inbox brings a frame of its own, which would stand inside the inbox's.
void Messages::disable() {
    // updateMessages() reads this flag too: a page rebuilt while the inbox is covered gets a
    // hidden layer.
    pressable_ = false;
    contentLayer_->setVisible(false);
    closeButton_->setVisible(false);
    frame_->setVisible(false);
}

void Messages::enable() {
    // Has to be set before updateMessages(), which gives the new content layer its visibility from
    // this flag. The other way round, the inbox would come back with its rows hidden.
    pressable_ = true;
    // Refuses presses until the next update(), so a tap handled in the same frame as the return
    // presses nothing in the inbox.
    skipFrame_ = true;
    updateMessages();
    PlomDialog::enable();
    closeButton_->setVisible(true);
    frame_->setVisible(true);
}

void Messages::update(float dt) {
    skipFrame_ = false;
    // The wheel goes one update after the time is up. With frames of 0.5 seconds the timer reads
    // 1.5, 1, 0.5 and 0, which already lets buttons through, and the fifth update removes the
    // wheel and reports the inbox as viewed again.
    if (loadingTimer_ > 0) {
        loadingTimer_ -= dt;
    } else if (loadingSprite_) {
        removeChild(loadingSprite_);
        loadingSprite_ = nullptr;
        Settings::aSendView("messages");
    }
    if (isPageStale()) updateMessages();
}

// Call it before the rows are added: it clears the flags for missing portraits, which addRow()
// then sets. Clearing all five also keeps a short page from waiting for senders left over from a
// longer one.
void Messages::notePageSources() {
    builtRevision_ = settings_->getMsgStore()->getMessagesRevision();
    builtServerState_ = settings_->getPlomMsg()->getState();
    builtFetchFailed_ = settings_->getPlomMsg()->lastFetchFailed();
    builtForegroundCount_ = settings_->getEnterForegroundCount();
    builtLoggedIn_ = settings_->isLoggedToFabo();
    rowPicturePending_ = {};
}

// True when a portrait that was missing at the last build has arrived, or when a recorded source
// has changed. The rebuild records the sources afresh, so one change causes one rebuild and not
// one in every frame.
bool Messages::isPageStale() const {
    for (int row = 0; row < kRowsPerPage; ++row) {
        if (rowPicturePending_[row] && hasPortrait(rowSenderIds_[row])) return true;
    }
    return builtRevision_ != settings_->getMsgStore()->getMessagesRevision() ||
           builtServerState_ != settings_->getPlomMsg()->getState() ||
           builtFetchFailed_ != settings_->getPlomMsg()->lastFetchFailed() ||
           builtForegroundCount_ != settings_->getEnterForegroundCount() ||
           builtLoggedIn_ != settings_->isLoggedToFabo();
}

int Messages::totalMessages() const {
    return static_cast<int>(settings_->getMsgStore()->getMessages().size());
}

int Messages::totalPages() const {
    // Rounds up, and counts an empty inbox as one page: 0 messages give 1, 5 give 9 / 5 = 1, and 6
    // give 10 / 5 = 2.
    return std::max(1, (totalMessages() + kRowsPerPage - 1) / kRowsPerPage);
}

void Messages::nextPage() {
    // May step past the last page, as prevPage() may step below zero; updateMessages() clamps the
    // number before using it.
    ++page_;
    updateMessages();
}

void Messages::prevPage() {
    --page_;
    updateMessages();
}

bool Messages::plomButtonPressable(int) {
    // The id plays no part, so the close button is refused along with the rest.
    return !skipFrame_ && pressable_ && loadingTimer_ <= 0;
}

void Messages::plomButtonPressed(int id) {
    switch (id) {
        case kCloseButton: closeThisOrChildDialog(); break;
        case kNextPageButton: nextPage(); break;
        case kPreviousPageButton: prevPage(); break;
        case kLoginButton:
            Settings::aSendView("login_to_fb_from_messages");
            settings_->getFacebookInterface()->authorizeUser();
            addLoadingSprite();
            break;
        case kAskFriendsButton:
            Settings::aSendView("external_send_life_request_from_messages");
            settings_->getFacebookInterface()->spawnRequestDialog(FB_REQUEST_LIFE_REQUEST,
                                                                  Localization::getStr("askfriendsforlives"),
                                                                  Localization::getStr("getmorelives"), "");
            addLoadingSprite();
            break;
        case kUpdateGameButton:
            Settings::aSendView("external_update_game_from_messages");
            PU::gotoGameInStore();
            addLoadingSprite();
            // The update button belongs to the dialog that unknownMessage() opens over the inbox,
            // so that child is closed here and the inbox stays.
            if (PlomDialog* child = getChildDialog()) child->closeThisOrChildDialog();
            break;
        // Row ids count from 1000 over the whole store, not over the page: 1007 is index 7. An id
        // between the named ones and 1000 gives a negative index, which actOnMessage() drops.
        default: actOnMessage(id - kFirstRowButton); break;
    }
}

void Messages::actOnMessage(int index) {
    // The store may have changed since the page was built.
    if (index < 0 || index >= totalMessages()) return;

    // A copy, because acting on it deletes it.
    const PlomMsg message = settings_->getMsgStore()->getMessages()[index];
    switch (message.type) {
        case MESSAGE_LIFE_REQUEST: giveLife(message); break;
        case MESSAGE_LIFE_GIFT: receiveLife(message); break;
        case MESSAGE_COINS_GIFT: receiveMoney(message); break;
        default: unknownMessage(message); break;
    }
}

// The life itself goes out when the social network's dialog completes, and the request goes for good when the life
// has reached the server. A dialog closed without a life brings the request back.
void Messages::giveLife(const PlomMsg& message) {
    AbstractFacebookInterface* social = settings_->getFacebookInterface();
    // Without a login the tap only starts one. The request stays in the store, and the player taps
    // it again afterwards.
    if (!social->currentlyLoggedIn()) {
        social->authorizeUser();
        return;
    }

    // Changed in the store before updateMessages(), so that the page is built from what is left to
    // answer.
    settings_->getMsgStore()->setAsideWhileAnswered(message.messageId);
    social->spawnRequestDialog(FB_REQUEST_LIFE_GIFT, Localization::getStr("fabo_givelivesmessage"),
                               Localization::getStr("fabo_requestlivestitle"), message.senderId);
    updateMessages();
    addLoadingSprite();
    sendEvent("give_life", 1);
}

void Messages::receiveLife(const PlomMsg& message) {
    SettingsPlayer* player = settings_->getSettingsPlayer();
    // Deleted before the page is rebuilt, so that no row remains from which the same life could be
    // taken again.
    settings_->getMsgStore()->deleteMessage(message.messageId);
    player->getLivesHandler()->incrementLife();
    updateMessages();
    sendEvent("receive_life", 1);
    player->userReceivedLife(true);
}

void Messages::receiveMoney(const PlomMsg& message) {
    settings_->getMsgStore()->deleteMessage(message.messageId);
    // The same constant fills the amount into the row's text in addRow(), so what the row promises
    // is what is paid.
    settings_->getSettingsPlayer()->modifyCoinsAndSave(kGiftCoins);
    updateMessages();
    sendEvent("receive_coins", kGiftCoins);
}

// The message stays in the store, for the version that understands it.
void Messages::unknownMessage(const PlomMsg&) {
    PlomDialog* dialog = PlomDialog::create(this, this, {0.8f, 0.9f});
    dialog->setThumb(createRockingEnvelope(), true);
    dialog->setBody(Localization::getStr("unknownmessagecontent"));
    // The id is one of the inbox's own, and plomButtonPressed() handles it.
    dialog->addTextButton(Localization::getStr("updategame"), kUpdateGameButton);
    dialog->addClosebutton(kCloseByItself);
    dialog->setDarkenBg(true);
    dialog->show();
    sendEvent("unknown_message", 0);
}

void Messages::addLoadingSprite() {
    // A call while the wheel is already there only starts the two seconds again; no second wheel
    // is added.
    loadingTimer_ = kSpinnerSeconds;
    if (loadingSprite_) return;
    const auto [w, h] = getContentSize();
    // The spinner takes its size as fractions of the panel. A title 40 high on a panel of 800 by
    // 500 gives 0.05 and 0.08.
    loadingSprite_ = addSpinner(this, loadingSpot_.x, loadingSpot_.y, loadingSize_ / w, loadingSize_ / h, kSpinnerZ);
}

}  // namespace aiora
