#include "services/messages/MessageStore.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "engine/core/Log.h"
#include "engine/storage/Xml.h"
#include "platform/MD5Helper.h"
#include "platform/PlomSettings.h"
#include "services/ServerText.h"
#include "ui/Localization.h"

namespace aiora {

using namespace engine;

namespace {

constexpr const char* kFileName = "datastore.xml";
constexpr const char* kMessagesKey = "flaweekf3";
constexpr const char* kChecksumKey = "arrtb";
// Outside the checksum, so that a file from before it still loads, and a build from before it reads the file.
constexpr const char* kDoneIdsKey = "paidids";
constexpr std::size_t kDoneIdsKept = 500;
constexpr char kRecordSeparator = '#';
constexpr char kFieldSeparator = ';';
constexpr std::size_t kRecordFields = 7;

std::string storableText(const std::string& text) {
    std::string kept = withoutNonXmlCharacters(text);
    std::erase_if(kept, [](char c) { return c == kRecordSeparator || c == kFieldSeparator || c == '<' || c == '>'; });
    return kept;
}

// One stray separator would spoil its record, and with the checksum every other message.
PlomMsg removeBadCharactersFromMsgJustInCase(PlomMsg message) {
    for (std::string* text : {&message.messageId, &message.spare, &message.senderId, &message.senderName,
                              &message.receiverId, &message.userData}) {
        *text = storableText(*text);
    }
    return message;
}

std::string serializeMsgToDisk(const PlomMsg& message) {
    return join({message.messageId, message.receiverId, message.senderId, message.senderName, message.spare,
                 std::to_string(message.type), message.userData},
                kFieldSeparator);
}

PlomMsg tryLoadFromDisk(const std::string& record) {
    const std::vector<std::string> fields = cutFields(record, kFieldSeparator, kRecordFields);
    if (fields.empty()) return {};
    return {.messageId = fields[0],
            .spare = fields[4],
            .senderId = fields[2],
            .senderName = fields[3],
            .receiverId = fields[1],
            .type = messageTypeFromText(fields[5]),
            .userData = fields[6]};
}

std::string getCheckSum(const std::vector<PlomMsg>& messages) {
    if (messages.empty()) return "";
    std::string text(config::kMessageStorePrefix);
    for (const PlomMsg& message : messages) {
        text += std::to_string(message.type);
        text += config::kMessageStoreSeparator;
    }
    text += config::kMessageStoreSuffix;
    return MD5Helper::getMD5(text);
}

bool vectorContainsId(const std::vector<PlomMsg>& messages, const std::string& messageId) {
    return std::ranges::find(messages, messageId, &PlomMsg::messageId) != messages.end();
}

bool isFrom(const PlomMsg& message, const std::string& senderId) {
    return message.senderId == senderId;
}

}  // namespace

MessageStore::MessageStore() : file_(PlomSettings::getSettings(kFileName, false)) {
    loadFromDiskMsgs();
}

MessageStore::~MessageStore() = default;

void MessageStore::addNewMessages(const std::vector<PlomMsg>& messages) {
    // Compared as stored, so that an id with a stray separator is not kept twice under its cleaned name.
    for (const PlomMsg& message : messages) {
        PlomMsg storable = removeBadCharactersFromMsgJustInCase(message);
        if (!holds(storable.messageId)) messages_.push_back(std::move(storable));
    }
    saveToDiskMsgs();
    log::debug("Messages added, size: {}", messages_.size());
    ++revision_;
}

void MessageStore::deleteMessage(std::string messageId) {
    const auto removed =
        std::erase_if(messages_, [&](const PlomMsg& message) { return message.messageId == messageId; });
    if (removed > 0) rememberDone(messageId);
    revision_ += removed;
    saveToDiskMsgs();
}

void MessageStore::setAsideWhileAnswered(const std::string& messageId) {
    const auto found = std::ranges::find(messages_, messageId, &PlomMsg::messageId);
    if (found == messages_.end()) return;
    setAside_.push_back({.request = *found, .place = static_cast<std::size_t>(found - messages_.begin())});
    messages_.erase(found);
    ++revision_;
    saveToDiskMsgs();
}

void MessageStore::lifeOnItsWay(const std::string& friendId) {
    const auto found = std::ranges::find_if(
        setAside_, [&](const SetAside& aside) { return !aside.lifeGiven && isFrom(aside.request, friendId); });
    if (found != setAside_.end()) found->lifeGiven = true;
}

// Newest first, so that each goes back to the place that it had when it left.
void MessageStore::bringBackUnanswered() {
    bool changed = false;
    for (auto aside = setAside_.rbegin(); aside != setAside_.rend(); ++aside) {
        if (aside->lifeGiven) continue;
        const auto place = messages_.begin() + static_cast<std::ptrdiff_t>(std::min(aside->place, messages_.size()));
        messages_.insert(place, std::move(aside->request));
        changed = true;
    }
    if (!changed) return;
    std::erase_if(setAside_, [](const SetAside& aside) { return !aside.lifeGiven; });
    ++revision_;
    saveToDiskMsgs();
}

void MessageStore::deleteAnsweredRequest(const std::string& senderId) {
    const auto found = std::ranges::find_if(
        setAside_, [&](const SetAside& aside) { return aside.lifeGiven && isFrom(aside.request, senderId); });
    if (found == setAside_.end()) return;
    rememberDone(found->request.messageId);
    setAside_.erase(found);
    saveToDiskMsgs();
}

void MessageStore::acknowledgementsAnswered(const std::vector<std::string>& acknowledged,
                                            const std::vector<std::string>& delivered) {
    for (const std::string& id : acknowledged) forgettable_.insert(storableText(id));
    for (const std::string& id : delivered) forgettable_.erase(storableText(id));
    if (forgetWhatMayGo()) saveToDiskMsgs();
}

std::vector<std::string> MessageStore::idsToLetGo() const {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i + kDoneIdsKept < doneIds_.size(); ++i) {
        if (!forgettable_.contains(doneIds_[i])) ids.push_back(doneIds_[i]);
    }
    return ids;
}

bool MessageStore::holds(const std::string& messageId) const {
    return vectorContainsId(messages_, messageId) ||
           std::ranges::any_of(setAside_,
                               [&](const SetAside& aside) { return aside.request.messageId == messageId; }) ||
           std::ranges::find(doneIds_, messageId) != doneIds_.end();
}

void MessageStore::rememberDone(const std::string& messageId) {
    doneIds_.push_back(messageId);
    forgetWhatMayGo();
}

// Of the paid ids past the newest ones, those that the server no longer delivers; whether any went.
bool MessageStore::forgetWhatMayGo() {
    const std::size_t mayGo = doneIds_.size() - std::min(doneIds_.size(), kDoneIdsKept);
    std::deque<std::string> kept;
    for (std::size_t i = 0; i < doneIds_.size(); ++i) {
        if (i < mayGo && forgettable_.erase(doneIds_[i]) > 0) continue;
        kept.push_back(std::move(doneIds_[i]));
    }
    const bool forgot = kept.size() < doneIds_.size();
    doneIds_ = std::move(kept);
    return forgot;
}

void MessageStore::loadFromDiskMsgs() {
    for (const std::string& record : Localization::split(file_->getStringForKey(kMessagesKey, ""), kRecordSeparator)) {
        messages_.push_back(tryLoadFromDisk(record));
    }
    if (getCheckSum(messages_) != file_->getStringForKey(kChecksumKey, "")) messages_.clear();
    // All of them: whether the server still delivers the oldest is not known before it answers.
    for (std::string& id : Localization::split(file_->getStringForKey(kDoneIdsKey, ""), kRecordSeparator)) {
        doneIds_.push_back(std::move(id));
    }
}

// What is set aside goes last: to a build that knows nothing of it, it is a message like the others.
void MessageStore::saveToDiskMsgs() {
    std::vector<PlomMsg> kept = messages_;
    for (const SetAside& aside : setAside_) kept.push_back(aside.request);
    std::vector<std::string> records;
    records.reserve(kept.size());
    for (const PlomMsg& message : kept) records.push_back(serializeMsgToDisk(message));
    file_->setStringForKey(kMessagesKey, join(records, kRecordSeparator));
    file_->setStringForKey(kChecksumKey, getCheckSum(kept));
    file_->setStringForKey(kDoneIdsKey, join({doneIds_.begin(), doneIds_.end()}, kRecordSeparator));
    file_->flush();
}

}  // namespace aiora
