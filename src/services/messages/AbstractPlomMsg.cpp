/*
 * Builds the queries to the message server, pairs the replies with them and keeps what failed for
 * another try. A fetch or a send leaves through dispatch, which notes it in awaited_ when it could
 * be handed over. The reply arrives on a Java thread, which touches only the locked reply queue
 * and the atomic state. The rest happens in update: it parses the queued replies, settles the
 * query behind each, passes new messages to the store, collects the ids that may be acknowledged
 * and starts what is due again.
 */
#include "services/messages/AbstractPlomMsg.h"

#include <algorithm>

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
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
// AwaitedReply and Reply hold views of these literals, which last as long as the program.
constexpr const char* kActionSend = "2";

constexpr std::size_t kMinIdLength = 3;
constexpr std::size_t kMessageParts = 6;

// Acknowledgements go in parts: servers refuse request lines longer than they allow, often 8 KB and some 4 KB, and a
// query of this length leaves room for any address before it.
constexpr std::size_t kLongestQuery = 2000;
constexpr std::string_view kAcknowledgeKey = "&handleids=";

// After a failure the next try waits, twice as long each time the server fails again.
constexpr double kFirstRetrySeconds = 5;
constexpr double kLongestRetrySeconds = 300;
// Keeps the shift in noteFailure at 9 or less, so it cannot overflow; the wait has reached its
// longest well before that.
constexpr int kMostFailuresCounted = 10;

// The checksum is all that it takes to read a player's messages, so the log shows this in its place.
constexpr const char* kMaskedChecksum = "***";

// The id goes in as it is, not in the queryValue form that the query carries.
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

    for (const std::string& id : handledIds) noteToAcknowledge(id);
    // What could not be sent goes with the next query, which finds the server answering again.
    sendWaitingMessages();
    const std::string head = fmt::format("?action={}&myid={}&checksum=", kActionFetch, queryValue(ownId));
    const std::string signature = checksum(ownId, kActionFetch);
    const std::size_t used = head.size() + signature.size() + kAcknowledgeKey.size();
    // The inner min stops the unsigned subtraction from wrapping. With 150 characters used, 1850
    // are left for ids; with 2100 used, none are, and idsToCarry still gives one id if any is due.
    const std::vector<std::string> acknowledged = idsToCarry(kLongestQuery - std::min(kLongestQuery, used));
    // Comes before dispatch, since a failed hand-over or a quick reply sets the state back to
    // ready; marking afterwards could overwrite that and leave the state at updating.
    markUpdating();
    const std::string tail = acknowledged.empty() ? "" : std::string(kAcknowledgeKey) + queryList(acknowledged);
    log::debug("Fetching messages from server: {}{}{}", head, kMaskedChecksum, tail);
    dispatch(head + signature + tail, {.action = kActionFetch, .acknowledgedIds = acknowledged, .serial = 0});
}

void AbstractPlomMsg::sendNewMessage(PlomMessageType type, const std::string& userData, const std::string& receiverId) {
    sendNewMessages(type, userData, {receiverId});
}

void AbstractPlomMsg::sendNewMessages(PlomMessageType type, const std::string& userData,
                                      const std::vector<std::string>& receiverIds) {
    AbstractFacebookInterface* social = loggedInSocialBridge();
    if (!social || receiverIds.empty()) return;
    // Without the own row the message is dropped here. Once it is in the outbox, the same lack
    // only delays it.
    if (!social->getPlayerScoreData()) {
        log::debug("ERROR - Missing own name & score data!");
        return;
    }
    // Stored before it is sent, so that settleSend can find it even if the hand-over fails at
    // once. Serials start at 1, so the 0 of a fetch matches no message.
    outbox_.push_back({.serial = ++lastSerial_, .type = type, .userData = userData, .receiverIds = receiverIds});
    sendOutgoing(outbox_.back());
}

// The sender's name is read anew for every try, since the player may have changed it.
void AbstractPlomMsg::sendOutgoing(OutgoingMessage& message) {
    AbstractFacebookInterface* social = loggedInSocialBridge();
    const std::optional<ScoreDataModel> ownRow = social ? social->getPlayerScoreData() : std::nullopt;
    if (!ownRow) {
        if (social) log::debug("ERROR - Missing own name & score data!");
        // Being logged out counts too, so the tries grow rarer while the message stays in the
        // outbox.
        noteFailure();
        return;
    }

    markUpdating();
    const std::string ownId = social->getUniqueID();
    const std::string head =
        fmt::format("?action={}&type={}&userdata={}&senderid={}&sendername={}&receiverid={}&checksum=", kActionSend,
                    static_cast<int>(message.type), message.userData.empty() ? "0" : queryValue(message.userData),
                    queryValue(ownId), queryValue(nameForReplies(ownRow->name)), queryList(message.receiverIds));
    log::debug("Sending query to server: {}{}", head, kMaskedChecksum);
    // Set before dispatch, because a failed hand-over clears it again through settleSend. Set
    // afterwards, it would stay true with no reply to come, and the message would never be
    // retried.
    message.onItsWay = true;
    dispatch(head + checksum(ownId, kActionSend),
             {.action = kActionSend, .acknowledgedIds = {}, .serial = message.serial});
}

void AbstractPlomMsg::dispatch(const std::string& query, AwaitedReply awaited) {
    if (sendQueryToServer(query)) {
        // A reply that arrives before this push is not lost, as it stays in the queue until update
        // compares it with awaited_.
        awaited_.push_back(std::move(awaited));
        return;
    }
    // No reply will come, so the waiting sign goes unless another query is out.
    if (awaited_.empty()) state_ = MSGS_READY;
    // An empty reply matches no action, so the query is settled as failed, and the store is not
    // needed for that.
    settle(awaited, {}, nullptr);
}

void AbstractPlomMsg::serverReplyReceived(std::string reply) {
    {
        const std::lock_guard lock(replyQueueLock_);
        // Queued before the state turns ready, so that whoever sees MSGS_READY can count on update
        // finding the text.
        replyQueue_.push_back(std::move(reply));
    }
    log::debug("PlomMsg state : MSGS_READY");
    state_ = MSGS_READY;
}

void AbstractPlomMsg::update(MessageStore* store) {
    std::vector<std::string> replies;
    {
        const std::lock_guard lock(replyQueueLock_);
        // The swap keeps the lock short: parsing and the store's disk work run without holding up
        // the Java thread.
        replies.swap(replyQueue_);
    }
    for (const std::string& text : replies) {
        const Reply reply = parseReply(text);
        const auto awaited = oldestAwaiting(reply.action);
        // Nothing is settled by a reply that no query awaits, but parseReply has already put its
        // messages in pendingMessages_, and they still go to the store.
        if (awaited == awaited_.end()) continue;
        // Moved out first, since settle reads the entry after the erase has destroyed it.
        const AwaitedReply query = std::move(*awaited);
        awaited_.erase(awaited);
        settle(query, reply, store);
    }

    // Without a store the messages wait here for a later update that brings one.
    if (!pendingMessages_.empty() && store) {
        store->addNewMessages(pendingMessages_);
        pendingMessages_.clear();
    }
    if (store) {
        // Follows addNewMessages, so that ids just saved can be taken in the same pass, and comes
        // before the retry, which can then send them.
        for (const std::string& id : store->takeIdsToAcknowledge()) noteToAcknowledge(id);
    }
    retryWhatIsDue();
}

// A failure names no action, and is the reply to the oldest query of all.
std::deque<AbstractPlomMsg::AwaitedReply>::iterator AbstractPlomMsg::oldestAwaiting(std::string_view action) {
    // With nothing awaited this equals end(), which update takes as no match.
    if (action.empty()) return awaited_.begin();
    return std::ranges::find(awaited_, action, &AwaitedReply::action);
}

void AbstractPlomMsg::settle(const AwaitedReply& awaited, const Reply& reply, MessageStore* store) {
    const bool answered = reply.action == awaited.action;
    if (awaited.action == kActionSend) settleSend(awaited.serial, answered, store);
    if (awaited.action != kActionFetch) return;
    lastFetchFailed_ = !answered;
    if (!answered) {
        noteFailure();
        return;
    }
    failures_ = 0;
    for (const std::string& id : awaited.acknowledgedIds) {
        std::erase(toAcknowledge_, id);
        // The time makes idsToCarry pass over the id for a while if the server delivers it again
        // and it is noted anew.
        acknowledgedAt_[id] = steadyTime();
    }
    if (!store) return;
    // The store needs both lists: if a and b were acknowledged and this reply still brings b, only
    // the mark of a may be forgotten.
    store->acknowledgementsAnswered(awaited.acknowledgedIds, reply.deliveredIds);
    // Old marks past the store's limit are acknowledged once more, since the store drops one only
    // after an answer that no longer delivers it.
    for (const std::string& id : store->idsToLetGo()) noteToAcknowledge(id);
}

// A life that has reached the server ends the request that it answers.
void AbstractPlomMsg::settleSend(unsigned serial, bool answered, MessageStore* store) {
    const auto message = std::ranges::find(outbox_, serial, &OutgoingMessage::serial);
    if (message == outbox_.end()) return;
    if (!answered) {
        // Makes the message count as waiting again, so that sendWaitingMessages picks it up.
        message->onItsWay = false;
        noteFailure();
        return;
    }
    failures_ = 0;
    if (message->type == MESSAGE_LIFE_GIFT && store) {
        for (const std::string& receiverId : message->receiverIds) store->deleteAnsweredRequest(receiverId);
    }
    outbox_.erase(message);
}

AbstractFacebookInterface* AbstractPlomMsg::loggedInSocialBridge() const {
    const Settings* settings = callbacks_ ? callbacks_->getSettings() : nullptr;
    AbstractFacebookInterface* social = settings ? settings->getFacebookInterface() : nullptr;
    return social && social->currentlyLoggedIn() ? social : nullptr;
}

void AbstractPlomMsg::noteFailure() {
    failures_ = std::min(failures_ + 1, kMostFailuresCounted);
    // The waits run 5, 10, 20, 40, 80 and 160 seconds; the seventh failure in a row would give 320
    // and is held at 300. An answered fetch or send starts the row again.
    retryAt_ = steadyTime() + std::min(kLongestRetrySeconds, kFirstRetrySeconds * (1 << (failures_ - 1)));
}

void AbstractPlomMsg::markUpdating() {
    log::debug("PlomMsg state : MSGS_UPDATING");
    state_ = MSGS_UPDATING;
}

AbstractPlomMsg::Reply AbstractPlomMsg::parseReply(const std::string& text) {
    log::debug("PlomMsg - Parsing message: {}", text);
    const std::vector<std::string> fields = Localization::split(trimmed(text), ';');
    if (fields.empty()) return {};
    const std::string_view action = trimmed(fields.front());
    // Returns the constant and not `action`, which points into `fields` and would dangle after the
    // return.
    if (action == kActionSend) return {.action = kActionSend, .deliveredIds = {}};
    if (action != kActionFetch) {
        log::debug("PlomMsg - Error!");
        return {};
    }
    Reply reply{.action = kActionFetch, .deliveredIds = {}};
    for (std::size_t i = 1; i < fields.size(); ++i) {
        // An entry that cannot be read is left out, and the others still count.
        if (std::optional<std::string> id = parseMessage(std::string(trimmed(fields[i])))) {
            reply.deliveredIds.push_back(std::move(*id));
        }
    }
    return reply;
}

std::optional<std::string> AbstractPlomMsg::parseMessage(const std::string& field) {
    // The order is type, id, sender id, sender name, receiver id, user data: "1~m7~55~Ann~42~0" is
    // message m7 from Ann, 55, to 42. The indexing below relies on cutFields giving either nothing
    // or all six parts.
    std::vector<std::string> parts = cutFields(field, '~', kMessageParts);
    if (parts.empty()) {
        log::debug("Error parsing message: {}", field);
        return std::nullopt;
    }
    for (std::string& part : parts) part = std::string(trimmed(part));
    const PlomMsg message{.messageId = parts[1],
                          .spare = "",
                          .senderId = parts[2],
                          .senderName = parts[3],
                          .receiverId = parts[4],
                          .type = messageTypeFromText(parts[0]),
                          .userData = parts[5]};
    if (std::ranges::find(pendingMessages_, message.messageId, &PlomMsg::messageId) != pendingMessages_.end()) {
        // A repeat is not queued twice, but its id is still reported as delivered, so that the
        // store does not take the server to be done with it.
        return message.messageId;
    }
    pendingMessages_.push_back(message);
    log::debug("Inserted a new message with id: {} to {} from {} {} as a type {}", message.messageId,
               message.receiverId, message.senderId, message.senderName, static_cast<int>(message.type));
    return message.messageId;
}

}  // namespace aiora
