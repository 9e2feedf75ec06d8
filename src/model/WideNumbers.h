#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class UserDefaults;
}

namespace aiora {

// Times and stored rows in 64 bits, under keys that have always held 32-bit numbers: the text is the same for any
// value that fits 32 bits, so older saves read as before.
// Beyond 2^53 a double no longer holds whole seconds and nothing real lies there; a stored number is held within
// that, so that sums of stored values cannot overflow.
inline constexpr std::int64_t kWidestStored = std::int64_t{1} << 53;

std::int64_t getWideInt(const engine::UserDefaults& defaults, std::string_view key, std::int64_t fallback);
void setWideInt(engine::UserDefaults& defaults, std::string_view key, std::int64_t value);

}  // namespace aiora
