/*
 * Text helpers that work on their arguments alone and need no loaded language. Filling in
 * placeholders and replacing pieces both go through the text once from left to right and do not
 * look again at what they inserted. The removal functions are built on that replacement.
 */
#include <fmt/core.h>

#include <sstream>

#include "engine/core/Utf8.h"
#include "ui/Localization.h"

namespace aiora {

namespace {

bool isPlaceholderLetter(char letter) {
    return letter == 'd' || letter == 's';
}

}  // namespace

std::string Localization::fillIn(std::string_view text, std::initializer_list<std::string> values) {
    std::string result;
    const std::string* value = values.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Stays '\0' for an ordinary character and for a "%" at the very end, which is then copied
        // as it is.
        const char afterPercent = text[i] == '%' && i + 1 < text.size() ? text[i + 1] : '\0';
        if (isPlaceholderLetter(afterPercent) && value != values.end()) {
            result += *value++;
            ++i;
        } else {
            result += text[i];
            // Skips the second "%" of a pair: "%d of %s: 100%%" with 3 and "x" becomes "3 of x:
            // 100%".
            if (afterPercent == '%') ++i;
        }
    }
    return result;
}

std::string Localization::truncate(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // The byte at end is the first one cut off; while it continues a character, the cut moves
    // back. For "aé", three bytes long, a limit of 2 leaves "a".
    std::size_t end = maxBytes;
    while (end > 0 && engine::continuesUtf8Character(text[end])) --end;
    return std::string(text.substr(0, end));
}

void Localization::replaceAllInPlace(std::string& text, std::string_view from, std::string_view to) {
    // An empty piece would be found at every position, and the loop would not end.
    if (from.empty()) return;
    // Resumes behind the inserted text, so replacing "a" by "aa" ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string Localization::replaceAllReturn(std::string text, std::string_view from, std::string_view to) {
    replaceAllInPlace(text, from, to);
    return text;
}

void Localization::removeCharsInPlace(std::string& text, std::string_view piece) {
    // A piece formed by the removal itself can stay: taking "ab" out of "aabb" leaves "ab".
    replaceAllInPlace(text, piece, "");
}

void Localization::removeCharsInPlace(std::string& text, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) removeCharsInPlace(text, piece);
}

std::vector<std::string> Localization::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    return split(text, separator, pieces);
}

// Appends to pieces without clearing it, so earlier entries are returned too. "a,,b" adds "a", an
// empty piece and "b".
std::vector<std::string> Localization::split(std::string_view text, char separator, std::vector<std::string>& pieces) {
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::string Localization::intToString(int value) {
    return std::to_string(value);
}

std::string Localization::floatToString(float value) {
    return fmt::format("{:.2f}", value);
}

// Reads the leading number and ignores the rest: "12px" gives 12, "abc" gives 0. A number too
// large for int gives the largest int.
int Localization::stringToInteger(std::string_view text) {
    int value = 0;
    std::istringstream{std::string(text)} >> value;
    return value;
}

}  // namespace aiora
