#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/BaseClassAndroid.h"
#include "services/messages/PlomMsg.h"

namespace aiora {

class AbstractFacebookInterface;
class CommonCallbackInterface;
class MessageStore;

enum PlomMsgState : int { MSGS_UPDATING, MSGS_READY };

// Talks to the message server, through which friends ask for lives and give them.
// The server keeps a message until it is acknowledged, which happens only once the store has it.
class AbstractPlomMsg : public BaseClassAndroid {
public:
    explicit AbstractPlomMsg(CommonCallbackInterface* callbacks);

    PlomMsgState getState() const { return state_; }

    void fetchMessagesFromServer(const std::vector<std::string>& handledIds = {});
    void sendNewMessage(PlomMessageType type, const std::string& userData, const std::string& receiverId);
    void sendNewMessages(PlomMessageType type, const std::string& userData,
                         const std::vector<std::string>& receiverIds);

    void update(MessageStore* store);

    // Runs on a Java thread.
    void serverReplyReceived(std::string reply);

protected:
    virtual void sendQueryToServer(const std::string& /*query*/) {}

private:
    AbstractFacebookInterface* loggedInSocialBridge() const;
    void markUpdating();
    void parseReply(const std::string& reply);
    void parseMessage(const std::string& field);

    CommonCallbackInterface* callbacks_;
    std::vector<PlomMsg> pendingMessages_;
    std::vector<std::string> replyQueue_;
    std::mutex replyQueueLock_;
    std::atomic<PlomMsgState> state_ = MSGS_READY;
};

}  // namespace aiora
