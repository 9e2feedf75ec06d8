#include "services/messages/MessageStore.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "engine/core/Log.h"
#include "engine/storage/UserDefaults.h"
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
// The marks live in the player's progress, beside the coins and lives that they pay, each id closed by the record
// separator so that an empty one is kept too. The message file keeps a copy of those on disk, outside its checksum,
// for a build from before the marks moved; a file from such a build brings its marks in the copy.
constexpr const char* kDoneIdsKey = "paidmessageids";
constexpr const char* kDoneIdsCopyKey = "paidids";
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
    const std::size_t known = delivered_.size();
    // Compared as stored, so that an id with a stray separator is not kept twice under its cleaned name.
    for (const PlomMsg& message : messages) {
        PlomMsg storable = removeBadCharactersFromMsgJustInCase(message);
        if (std::ranges::find(delivered_, message.messageId, &Delivered::serverId) == delivered_.end()) {
            delivered_.push_back({.serverId = message.messageId, .storedId = storable.messageId, .revision = 0});
        }
        if (!holds(storable.messageId)) messages_.push_back(std::move(storable));
    }
    saveToDiskMsgs();
    for (std::size_t i = known; i < delivered_.size(); ++i) delivered_[i].revision = file_->revision();
    log::debug("Messages added, size: {}", messages_.size());
    ++revision_;
}

void MessageStore::deleteMessage(std::string messageId) {
    const auto found = std::ranges::find(messages_, messageId, &PlomMsg::messageId);
    if (found != messages_.end()) leaving_.push_back(*found);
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

// Nothing is paid here, so the mark goes to the disk at once.
void MessageStore::deleteAnsweredRequest(const std::string& senderId) {
    const auto found = std::ranges::find_if(
        setAside_, [&](const SetAside& aside) { return aside.lifeGiven && isFrom(aside.request, senderId); });
    if (found == setAside_.end()) return;
    rememberDone(found->request.messageId);
    leaving_.push_back(found->request);
    setAside_.erase(found);
    saveToDiskMsgs();
    UserDefaults::get().flush();
}

std::vector<std::string> MessageStore::takeIdsToAcknowledge() {
    // Asked every frame, so that the file lets go of what was acted on soon after the marks reach the disk.
    if (std::ranges::any_of(leaving_, [this](const PlomMsg& message) { return isMarkOnDisk(message.messageId); })) {
        saveToDiskMsgs();
    }
    std::vector<std::string> kept;
    std::erase_if(delivered_, [&](const Delivered& delivered) {
        if (!isKeptOnDisk(delivered)) return false;
        kept.push_back(delivered.serverId);
        return true;
    });
    return kept;
}

void MessageStore::acknowledgementsAnswered(const std::vector<std::string>& acknowledged,
                                            const std::vector<std::string>& delivered) {
    for (const std::string& id : acknowledged) forgettable_.insert(storableText(id));
    for (const std::string& id : delivered) forgettable_.erase(storableText(id));
    if (!forgetWhatMayGo()) return;
    writeMarks();
    saveToDiskMsgs();
}

std::vector<std::string> MessageStore::idsToLetGo() const {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i + kDoneIdsKept < doneIds_.size(); ++i) {
        if (!forgettable_.contains(doneIds_[i].id)) ids.push_back(doneIds_[i].id);
    }
    return ids;
}

bool MessageStore::holds(const std::string& messageId) const {
    return vectorContainsId(messages_, messageId) ||
           std::ranges::any_of(setAside_,
                               [&](const SetAside& aside) { return aside.request.messageId == messageId; }) ||
           findDone(messageId);
}

const MessageStore::DoneId* MessageStore::findDone(const std::string& messageId) const {
    const auto found = std::ranges::find(doneIds_, messageId, &DoneId::id);
    return found == doneIds_.end() ? nullptr : &*found;
}

bool MessageStore::isKeptOnDisk(const Delivered& delivered) const {
    return findDone(delivered.storedId) ? isMarkOnDisk(delivered.storedId) : file_->isOnDisk(delivered.revision);
}

// A mark that is no longer kept, as the server no longer delivers its message, is as good as on disk.
bool MessageStore::isMarkOnDisk(const std::string& messageId) const {
    const DoneId* done = findDone(messageId);
    return !done || UserDefaults::get().isOnDisk(done->revision);
}

void MessageStore::rememberDone(const std::string& messageId) {
    doneIds_.push_back({.id = messageId, .revision = 0});
    forgetWhatMayGo();
    writeMarks();
    doneIds_.back().revision = UserDefaults::get().revision();
}

// The marks join the player's progress, to reach the disk with the save that pays what they mark.
void MessageStore::writeMarks() {
    std::string marks;
    for (const DoneId& done : doneIds_) marks += done.id + kRecordSeparator;
    UserDefaults::get().setString(kDoneIdsKey, marks);
}

// Of the paid ids past the newest ones, those that the server no longer delivers; whether any went.
bool MessageStore::forgetWhatMayGo() {
    const std::size_t mayGo = doneIds_.size() - std::min(doneIds_.size(), kDoneIdsKept);
    std::deque<DoneId> kept;
    for (std::size_t i = 0; i < doneIds_.size(); ++i) {
        if (i < mayGo && forgettable_.erase(doneIds_[i].id) > 0) continue;
        kept.push_back(std::move(doneIds_[i]));
    }
    const bool forgot = kept.size() < doneIds_.size();
    doneIds_ = std::move(kept);
    return forgot;
}

// A message that was acted on before a crash could write the file without it is gone for good.
void MessageStore::loadFromDiskMsgs() {
    for (const std::string& record : Localization::split(file_->getStringForKey(kMessagesKey, ""), kRecordSeparator)) {
        messages_.push_back(tryLoadFromDisk(record));
    }
    if (getCheckSum(messages_) != file_->getStringForKey(kChecksumKey, "")) messages_.clear();

    // All of them: whether the server still delivers the oldest is not known before it answers.
    const std::vector<std::string> marks = cutTerminated(UserDefaults::get().getString(kDoneIdsKey), kRecordSeparator);
    for (std::string& id : Localization::split(file_->getStringForKey(kDoneIdsCopyKey, ""), kRecordSeparator)) {
        if (std::ranges::find(marks, id) == marks.end()) doneIds_.push_back({.id = std::move(id), .revision = 0});
    }
    for (const std::string& id : marks) doneIds_.push_back({.id = id, .revision = 0});
    std::erase_if(messages_, [this](const PlomMsg& message) { return findDone(message.messageId) != nullptr; });
}

// What is set aside goes last: to a build that knows nothing of it, it is a message like the others.
void MessageStore::saveToDiskMsgs() {
    std::erase_if(leaving_, [this](const PlomMsg& message) { return isMarkOnDisk(message.messageId); });
    std::vector<PlomMsg> kept = messages_;
    for (const SetAside& aside : setAside_) kept.push_back(aside.request);
    kept.insert(kept.end(), leaving_.begin(), leaving_.end());
    std::vector<std::string> records;
    records.reserve(kept.size());
    for (const PlomMsg& message : kept) records.push_back(serializeMsgToDisk(message));
    file_->setStringForKey(kMessagesKey, join(records, kRecordSeparator));
    file_->setStringForKey(kChecksumKey, getCheckSum(kept));
    std::vector<std::string> marked;
    for (const DoneId& done : doneIds_) {
        if (UserDefaults::get().isOnDisk(done.revision)) marked.push_back(done.id);
    }
    file_->setStringForKey(kDoneIdsCopyKey, join(marked, kRecordSeparator));
    file_->flush();
}

}  // namespace aiora
