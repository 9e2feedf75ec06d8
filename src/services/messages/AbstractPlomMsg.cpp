#include "services/messages/AbstractPlomMsg.h"

#include <algorithm>

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "platform/MD5Helper.h"
#include "services/CommonCallbackInterface.h"
#include "services/ServerText.h"
#include "services/messages/MessageStore.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Localization.h"

namespace aiora {

using namespace engine;

namespace {

// A query names its action, and the reply starts with the same word.
constexpr const char* kActionFetch = "1";
constexpr const char* kActionSend = "2";

constexpr std::size_t kMinIdLength = 3;
constexpr std::size_t kMessageParts = 6;

// The checksum is all that it takes to read a player's messages, so the log shows this in its place.
constexpr const char* kMaskedChecksum = "***";

std::string checksum(const std::string& ownId, const char* action) {
    return MD5Helper::getMD5(ownId + serverSalt() + action);
}

}  // namespace

AbstractPlomMsg::AbstractPlomMsg(CommonCallbackInterface* callbacks) : callbacks_(callbacks) {}

void AbstractPlomMsg::fetchMessagesFromServer(const std::vector<std::string>& handledIds) {
    AbstractFacebookInterface* social = loggedInSocialBridge();
    if (!social) return;
    const std::string ownId = social->getUniqueID();
    if (ownId.size() < kMinIdLength) return;

    markUpdating();
    const std::string head = fmt::format("?action={}&myid={}&checksum=", kActionFetch, queryValue(ownId));
    const std::string tail = handledIds.empty() ? "" : "&handleids=" + queryList(handledIds);
    log::debug("Fetching messages from server: {}{}{}", head, kMaskedChecksum, tail);
    sendQueryToServer(head + checksum(ownId, kActionFetch) + tail);
}

void AbstractPlomMsg::sendNewMessage(PlomMessageType type, const std::string& userData, const std::string& receiverId) {
    sendNewMessages(type, userData, {receiverId});
}

void AbstractPlomMsg::sendNewMessages(PlomMessageType type, const std::string& userData,
                                      const std::vector<std::string>& receiverIds) {
    AbstractFacebookInterface* social = loggedInSocialBridge();
    if (!social || receiverIds.empty()) return;
    const std::optional<ScoreDataModel> ownRow = social->getPlayerScoreData();
    if (!ownRow) {
        log::debug("ERROR - Missing own name & score data!");
        return;
    }

    markUpdating();
    const std::string ownId = social->getUniqueID();
    const std::string head =
        fmt::format("?action={}&type={}&userdata={}&senderid={}&sendername={}&receiverid={}&checksum=", kActionSend,
                    static_cast<int>(type), userData.empty() ? "0" : queryValue(userData), queryValue(ownId),
                    queryValue(nameForReplies(ownRow->name)), queryList(receiverIds));
    log::debug("Sending query to server: {}{}", head, kMaskedChecksum);
    sendQueryToServer(head + checksum(ownId, kActionSend));
}

void AbstractPlomMsg::serverReplyReceived(std::string reply) {
    {
        const std::lock_guard lock(replyQueueLock_);
        replyQueue_.push_back(std::move(reply));
    }
    log::debug("PlomMsg state : MSGS_READY");
    state_ = MSGS_READY;
}

void AbstractPlomMsg::update(MessageStore* store) {
    std::vector<std::string> replies;
    {
        const std::lock_guard lock(replyQueueLock_);
        replies.swap(replyQueue_);
    }
    for (const std::string& reply : replies) parseReply(reply);
    if (pendingMessages_.empty() || !store) return;

    store->addNewMessages(pendingMessages_);
    std::vector<std::string> handledIds;
    for (const PlomMsg& message : pendingMessages_) handledIds.push_back(message.messageId);
    pendingMessages_.clear();
    fetchMessagesFromServer(handledIds);
}

AbstractFacebookInterface* AbstractPlomMsg::loggedInSocialBridge() const {
    const Settings* settings = callbacks_ ? callbacks_->getSettings() : nullptr;
    AbstractFacebookInterface* social = settings ? settings->getFacebookInterface() : nullptr;
    return social && social->currentlyLoggedIn() ? social : nullptr;
}

void AbstractPlomMsg::markUpdating() {
    log::debug("PlomMsg state : MSGS_UPDATING");
    state_ = MSGS_UPDATING;
}

void AbstractPlomMsg::parseReply(const std::string& reply) {
    log::debug("PlomMsg - Parsing message: {}", reply);
    const std::vector<std::string> fields = Localization::split(reply, ';');
    if (fields.empty() || fields.front() == kActionSend) return;
    if (fields.front() != kActionFetch) {
        log::debug("PlomMsg - Error!");
        return;
    }
    for (std::size_t i = 1; i < fields.size(); ++i) parseMessage(fields[i]);
}

void AbstractPlomMsg::parseMessage(const std::string& field) {
    const std::vector<std::string> parts = cutFields(field, '~', kMessageParts);
    if (parts.empty()) {
        log::debug("Error parsing message: {}", field);
        return;
    }
    const PlomMsg message{.messageId = parts[1],
                          .spare = "",
                          .senderId = parts[2],
                          .senderName = parts[3],
                          .receiverId = parts[4],
                          .type = messageTypeFromText(parts[0]),
                          .userData = parts[5]};
    if (std::ranges::find(pendingMessages_, message.messageId, &PlomMsg::messageId) != pendingMessages_.end()) return;
    pendingMessages_.push_back(message);
    log::debug("Inserted a new message with id: {} to {} from {} {} as a type {}", message.messageId,
               message.receiverId, message.senderId, message.senderName, static_cast<int>(message.type));
}

}  // namespace aiora
