/*
 * Stores 64-bit numbers in UserDefaults as decimal text and reads them back within kWidestStored.
 */
#include "model/WideNumbers.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/storage/UserDefaults.h"

namespace aiora {

std::int64_t getWideInt(const engine::UserDefaults& defaults, std::string_view key, std::int64_t fallback) {
    const std::string text = defaults.getString(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: an empty text, "12a" or a value too big for 64 bits gives
    // the fallback.
    if (error != std::errc() || end != text.data() + text.size()) return fallback;
    return std::clamp(value, -kWidestStored, kWidestStored);
}

void setWideInt(engine::UserDefaults& defaults, std::string_view key, std::int64_t value) {
    defaults.setString(key, std::to_string(value));
}

}  // namespace aiora
