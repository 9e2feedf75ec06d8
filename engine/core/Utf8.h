#pragma once

#include <string>
#include <string_view>

namespace engine {

// Stands for a sequence that is not UTF-8; no font has a glyph for it.
constexpr char32_t kInvalidCharacter = 0xFFFF;

std::u32string decodeUtf8(std::string_view text);

// Whether the byte carries on a character that an earlier byte began, so that the text may not be cut before it.
constexpr bool continuesUtf8Character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline void appendUtf8(std::string& text, char32_t character) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace engine
