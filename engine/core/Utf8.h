#pragma once

#include <string>
#include <string_view>

namespace engine {

// Stands for a sequence that is not UTF-8; no font has a glyph for it.
constexpr char32_t kInvalidCharacter = 0xFFFF;

std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
