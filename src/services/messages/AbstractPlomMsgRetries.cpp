#include <algorithm>

#include "engine/core/WallClock.h"
#include "services/ServerText.h"
#include "services/messages/AbstractPlomMsg.h"

namespace aiora {

using namespace engine;

namespace {

// A server that delivers an acknowledged message again is told again, but not at once: it may never listen.
constexpr double kReacknowledgeSeconds = 5;

}  // namespace

void AbstractPlomMsg::noteToAcknowledge(const std::string& messageId) {
    if (std::ranges::find(toAcknowledge_, messageId) == toAcknowledge_.end()) toAcknowledge_.push_back(messageId);
}

// The oldest first, as many as fit in `room` characters of a query, and always one, so that none waits for ever.
// Those on their way already wait for that reply.
std::vector<std::string> AbstractPlomMsg::idsToCarry(std::size_t room) {
    std::erase_if(acknowledgedAt_,
                  [now = steadyTime()](const auto& entry) { return now - entry.second >= kReacknowledgeSeconds; });
    std::vector<std::string> ids;
    std::size_t length = 0;
    for (const std::string& id : toAcknowledge_) {
        if (wasJustAcknowledged(id) || isAwaited(id)) continue;
        length += queryValue(id).size() + (ids.empty() ? 0 : 1);
        if (!ids.empty() && length > room) break;
        ids.push_back(id);
    }
    return ids;
}

bool AbstractPlomMsg::hasIdsToAcknowledge() const {
    return std::ranges::any_of(toAcknowledge_,
                               [this](const std::string& id) { return !isAwaited(id) && !wasJustAcknowledged(id); });
}

bool AbstractPlomMsg::isAwaited(const std::string& messageId) const {
    return std::ranges::any_of(awaited_, [&](const AwaitedReply& awaited) {
        return std::ranges::find(awaited.acknowledgedIds, messageId) != awaited.acknowledgedIds.end();
    });
}

bool AbstractPlomMsg::wasJustAcknowledged(const std::string& messageId) const {
    const auto found = acknowledgedAt_.find(messageId);
    return found != acknowledgedAt_.end() && steadyTime() - found->second < kReacknowledgeSeconds;
}

void AbstractPlomMsg::sendWaitingMessages() {
    // By serial, since a send may fail at once and leave the outbox changed.
    std::vector<unsigned> waiting;
    for (const OutgoingMessage& message : outbox_) {
        if (!message.onItsWay) waiting.push_back(message.serial);
    }
    for (const unsigned serial : waiting) {
        const auto message = std::ranges::find(outbox_, serial, &OutgoingMessage::serial);
        if (message != outbox_.end()) sendOutgoing(*message);
    }
}

bool AbstractPlomMsg::hasWaitingMessages() const {
    return std::ranges::any_of(outbox_, [](const OutgoingMessage& message) { return !message.onItsWay; });
}

bool AbstractPlomMsg::isBackingOff() const {
    return failures_ > 0 && steadyTime() < retryAt_;
}

// New messages are acknowledged at once; what failed waits its turn.
void AbstractPlomMsg::retryWhatIsDue() {
    if (isBackingOff()) return;
    const bool acknowledge = hasIdsToAcknowledge(), resend = hasWaitingMessages();
    if (!acknowledge && !resend) return;
    // Logged out, or in the background: nothing can go, and the next look waits as after a failure.
    if (!loggedInSocialBridge()) {
        noteFailure();
        return;
    }
    if (acknowledge) {
        fetchMessagesFromServer();
    } else {
        sendWaitingMessages();
    }
}

}  // namespace aiora
