#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr int kLongestSequence = 6;
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const int announced = std::countl_one(lead);
        if (announced < 2 || announced > kLongestSequence) {
            characters += announced == 0 ? char32_t{lead} : kInvalidCharacter;
            text.remove_prefix(1);
            continue;
        }
        const std::string_view sequence = text.substr(0, announced);
        bool valid = std::ssize(sequence) == announced;
        char32_t character = lead & (0x7F >> announced);
        for (const char byte : sequence.substr(1)) {
            valid = valid && continuesUtf8Character(byte);
            character = character << 6 | (byte & 0x3F);
        }
        characters += valid ? character : kInvalidCharacter;
        text.remove_prefix(sequence.size());
    }
    return characters;
}

}  // namespace engine
