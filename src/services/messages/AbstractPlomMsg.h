#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BaseClassAndroid.h"
#include "services/messages/PlomMsg.h"

namespace aiora {

class AbstractFacebookInterface;
class CommonCallbackInterface;
class MessageStore;

enum PlomMsgState : int { MSGS_UPDATING, MSGS_READY };

// Talks to the message server, through which friends ask for lives and give them. The server keeps a message until it
// is acknowledged, once the store has it on disk; a send or an acknowledgement that fails is kept and goes again later.
class AbstractPlomMsg : public BaseClassAndroid {
public:
    explicit AbstractPlomMsg(CommonCallbackInterface* callbacks);

    PlomMsgState getState() const { return state_; }
    // Whether the newest fetch that has ended failed, so that an empty inbox is not taken for one without news.
    bool lastFetchFailed() const { return lastFetchFailed_; }

    void fetchMessagesFromServer(const std::vector<std::string>& handledIds = {});
    void sendNewMessage(PlomMessageType type, const std::string& userData, const std::string& receiverId);
    void sendNewMessages(PlomMessageType type, const std::string& userData,
                         const std::vector<std::string>& receiverIds);

    void update(MessageStore* store);

    // Runs on a Java thread.
    void serverReplyReceived(std::string reply);

protected:
    // False when the query could not be handed over, so that no reply will come.
    virtual bool sendQueryToServer(const std::string& /*query*/) { return false; }

private:
    // A send that has not been answered yet.
    struct OutgoingMessage {
        unsigned serial;
        PlomMessageType type;
        std::string userData;
        std::vector<std::string> receiverIds;
        bool onItsWay = false;
    };

    // A query that waits for its reply. The Java layer answers each query once, in the order asked; a reply that names
    // its action settles the oldest query of that action, so that one reply lost or unasked moves no other pairing.
    struct AwaitedReply {
        std::string_view action;
        std::vector<std::string> acknowledgedIds;  // by a fetch
        unsigned serial = 0;                       // of a send
    };

    // What a reply says: the action that it answers, none for a failure, and the messages that a fetch delivers.
    struct Reply {
        std::string_view action;
        std::vector<std::string> deliveredIds;
    };

    AbstractFacebookInterface* loggedInSocialBridge() const;
    void markUpdating();
    void dispatch(const std::string& query, AwaitedReply awaited);
    void sendOutgoing(OutgoingMessage& message);
    Reply parseReply(const std::string& text);
    // The id of the message, or nothing for an entry that is none.
    std::optional<std::string> parseMessage(const std::string& field);
    std::deque<AwaitedReply>::iterator oldestAwaiting(std::string_view action);
    void settle(const AwaitedReply& awaited, const Reply& reply, MessageStore* store);
    void settleSend(unsigned serial, bool answered, MessageStore* store);
    void noteFailure();

    // AbstractPlomMsgRetries.cpp
    void noteToAcknowledge(const std::string& messageId);
    std::vector<std::string> idsToCarry(std::size_t room);
    bool hasIdsToAcknowledge() const;
    bool isAwaited(const std::string& messageId) const;
    bool wasJustAcknowledged(const std::string& messageId) const;
    void sendWaitingMessages();
    bool hasWaitingMessages() const;
    bool isBackingOff() const;
    void retryWhatIsDue();

    CommonCallbackInterface* callbacks_;
    std::vector<PlomMsg> pendingMessages_;
    std::vector<std::string> replyQueue_;
    std::mutex replyQueueLock_;
    std::atomic<PlomMsgState> state_ = MSGS_READY;

    std::deque<AwaitedReply> awaited_;
    std::vector<OutgoingMessage> outbox_;
    unsigned lastSerial_ = 0;
    // In the order received, until a fetch that carried them is answered.
    std::vector<std::string> toAcknowledge_;
    // Steady seconds of each recent acknowledgement, for a server that delivers again all the same.
    std::map<std::string, double> acknowledgedAt_;
    int failures_ = 0;
    double retryAt_ = 0;
    bool lastFetchFailed_ = false;
};

}  // namespace aiora
