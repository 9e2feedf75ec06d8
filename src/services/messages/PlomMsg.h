#pragma once

#include <string>
#include <string_view>

namespace aiora {

enum PlomMessageType : int {
    MESSAGE_LIFE_REQUEST = 0,
    MESSAGE_LIFE_GIFT = 1,
    MESSAGE_COINS_GIFT = 2,
    MESSAGE_OTHER = 4,  // Sent by a later version of the game.
};

// A message from a friend, as the server delivers it and the store keeps it.
struct PlomMsg {
    std::string messageId;
    std::string spare;
    std::string senderId;
    std::string senderName;
    std::string receiverId;
    PlomMessageType type = MESSAGE_OTHER;
    std::string userData;

    bool operator==(const PlomMsg&) const = default;
};

constexpr PlomMessageType messageTypeFromText(std::string_view text) {
    if (text == "0") return MESSAGE_LIFE_REQUEST;
    if (text == "1") return MESSAGE_LIFE_GIFT;
    if (text == "2") return MESSAGE_COINS_GIFT;
    return MESSAGE_OTHER;
}

}  // namespace aiora
