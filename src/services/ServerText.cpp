/*
 * Cuts the servers' flat texts into pieces and fields, and puts values together for the queries
 * that go out. The functions keep no state; only serverSalt() asks the platform for something.
 */
#include "services/ServerText.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "platform/BaseClassAndroid.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::vector<std::string> cutTerminated(std::string_view text, char terminator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(terminator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    return pieces;
}

std::vector<std::string> cutFields(std::string_view record, char separator, std::size_t count) {
    std::vector<std::string> fields = Localization::split(record, separator);
    // Makes up for a split that leaves out an empty last field: "a_b_" with a count of 3 becomes
    // "a", "b" and "".
    if (fields.size() + 1 == count && record.ends_with(separator)) fields.emplace_back();
    if (fields.size() != count) fields.clear();
    return fields;
}

std::string join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        text += piece;
        text += separator;
    }
    // Each piece brought its own separator, so one too many is left at the end.
    if (!text.empty()) text.pop_back();
    return text;
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}

std::string queryValue(std::string_view value) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (char c : value) {
        // A char may be negative, and shifting it would give a wrong index. As a byte, 0xE9 gives
        // 14 and 9, hence "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        }
    }
    return encoded;
}

std::string queryList(const std::vector<std::string>& values) {
    std::vector<std::string> encoded;
    encoded.reserve(values.size());
    // Encoded before joining: a comma inside a value becomes "%2C", so the plain commas only
    // separate.
    for (const std::string& value : values) encoded.push_back(queryValue(value));
    return join(encoded, ',');
}

std::string nameForReplies(std::string name) {
    const auto isSeparator = [](char c) { return c == '_' || c == ';' || c == '~'; };
    std::ranges::replace_if(name, isSeparator, ' ');
    return name;
}

std::string serverSalt() {
    const std::string salt = BaseClassAndroid::getPropertyFromPlatform("salt");
    // These three answers stand for a missing property, not for a salt.
    const bool isSet = salt != "-1" && salt != "-2" && salt != "-3";
    return isSet ? salt : std::string(config::kDefaultServerSalt);
}

}  // namespace aiora
