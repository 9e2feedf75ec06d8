#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/messages/PlomMsg.h"

namespace aiora {

class PlomSettings;

// Keeps friends' messages, on disk too, until the player acts on them in the inbox.
// Messages are worth lives and coins, so a file that fails its checksum loses them all.
class MessageStore {
public:
    MessageStore();
    ~MessageStore();

    const std::vector<PlomMsg>& getMessages() const { return messages_; }
    // Grows with every change, so that a screen can tell when to rebuild.
    unsigned getMessagesRevision() const { return revision_; }

    void addNewMessages(const std::vector<PlomMsg>& messages);
    // By value: the id may belong to the very message that goes.
    void deleteMessage(std::string messageId);

private:
    void loadFromDiskMsgs();
    void saveToDiskMsgs();

    std::unique_ptr<PlomSettings> file_;
    std::vector<PlomMsg> messages_;
    unsigned revision_ = 0;
};

}  // namespace aiora
