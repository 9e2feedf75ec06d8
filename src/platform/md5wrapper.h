#pragma once

#include <array>

#include "platform/hashwrapper.h"

namespace aiora {

// MD5 as RFC 1321 defines it.
// It guards against casual edits and matches what the servers compute; it is no secret-keeping tool.
class md5wrapper final : public hashwrapper {
private:
    static constexpr std::size_t kBlockSize = 64;

    void resetContext() override;
    void updateContext(std::string_view bytes) override;
    std::string hashIt() override;
    std::string convToString(std::span<const std::uint8_t> digest) const override;

    void feed(std::uint8_t byte);
    void digestBlock();

    std::array<std::uint32_t, 4> state_{};
    std::array<std::uint8_t, kBlockSize> block_{};
    std::uint64_t length_ = 0;
};

}  // namespace aiora
