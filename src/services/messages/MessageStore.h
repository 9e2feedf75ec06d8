#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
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

    // Skips what the store holds, and what the player has already acted on.
    void addNewMessages(const std::vector<PlomMsg>& messages);
    // By value: the id may belong to the very message that goes. The mark that the player acted on it joins the
    // player's progress, and reaches the disk with the next flush of it, which must be the one that pays the gift: a
    // crash then leaves both the coins and the mark, or neither. Until the mark is on disk the file keeps the message.
    void deleteMessage(std::string messageId);

    // A life request that the player answers leaves the inbox, but the file keeps it until the life has reached the
    // server: a life that never went out leaves the request to be answered after the next start.
    void setAsideWhileAnswered(const std::string& messageId);
    // The player chose to give this friend a life, which is on its way now.
    void lifeOnItsWay(const std::string& friendId);
    // The player closed the friends' dialog without giving a life: the requests waiting for it come back.
    void bringBackUnanswered();
    // The life for the oldest request set aside from this friend has gone.
    void deleteAnsweredRequest(const std::string& senderId);

    // A server delivers a message again until its acknowledgement arrives, so a paid id is forgotten only once that
    // acknowledgement was answered and the server has not delivered the id since.
    void acknowledgementsAnswered(const std::vector<std::string>& acknowledged,
                                  const std::vector<std::string>& delivered);
    // Paid ids past those always kept, that can go once their acknowledgement is answered.
    std::vector<std::string> idsToLetGo() const;

    // The server's ids of what was delivered, once what keeps each is on disk: the message in this store's file, or
    // the mark that it was acted on. Each is handed over once, in the order delivered. Only these may be acknowledged,
    // since a server that forgot a message cannot deliver again what a crash lost. Asked every frame.
    std::vector<std::string> takeIdsToAcknowledge();

private:
    // An id that the player has acted on, with the revision of the user defaults that carries the mark.
    struct DoneId {
        std::string id;
        std::uint64_t revision = 0;
    };
    // An id as the server delivered it, as the store keeps it, and the revision of the file that holds it.
    struct Delivered {
        std::string serverId, storedId;
        std::uint64_t revision = 0;
    };
    // A request out of the inbox, the place that it had there, and whether its life has been given.
    struct SetAside {
        PlomMsg request;
        std::size_t place = 0;
        bool lifeGiven = false;
    };

    void loadFromDiskMsgs();
    void saveToDiskMsgs();
    bool holds(const std::string& messageId) const;
    const DoneId* findDone(const std::string& messageId) const;
    bool isKeptOnDisk(const Delivered& delivered) const;
    bool isMarkOnDisk(const std::string& messageId) const;
    void rememberDone(const std::string& messageId);
    void writeMarks();
    bool forgetWhatMayGo();

    std::unique_ptr<PlomSettings> file_;
    std::vector<PlomMsg> messages_;
    std::vector<SetAside> setAside_;
    // Acted on, and kept in the file until the mark is on disk.
    std::vector<PlomMsg> leaving_;
    // The newest last. A server that missed an acknowledgement delivers again, and a gift must not pay twice.
    std::deque<DoneId> doneIds_;
    // Ids whose acknowledgement was answered and that the server has not delivered since, in this run.
    std::unordered_set<std::string> forgettable_;
    std::vector<Delivered> delivered_;
    unsigned revision_ = 0;
};

}  // namespace aiora
