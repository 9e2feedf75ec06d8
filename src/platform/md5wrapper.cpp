/*
 * Computes an MD5 digest and returns it as 32 lowercase hex digits. The base class calls
 * resetContext, updateContext and hashIt in that order, and the three share state_, block_ and
 * length_. Each byte goes through feed, which runs digestBlock whenever 64 have gathered, so the
 * message is never copied whole. hashIt sends its padding through the same feed and so uses the
 * state up: the next message needs a reset first.
 */
#include "platform/md5wrapper.h"

#include <bit>

namespace aiora {
namespace {

// The whole part of 2^32 * |sin(step + 1)|.
constexpr std::array<std::uint32_t, 64> kSines{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// By round, then by step modulo 4.
constexpr int kRotations[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

struct Mix {
    std::uint32_t bits;
    std::size_t word;
};

// Step 16 opens the second round and reads word (5 * 16 + 1) % 16 = 1, step 17 reads word 6. Each
// round visits all 16 words once, because 5, 3 and 7 share no factor with 16.
Mix mixOfStep(std::size_t step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / 16) {
        case 0: return {(b & c) | (~b & d), step};
        case 1: return {(d & b) | (~d & c), (5 * step + 1) % 16};
        case 2: return {b ^ c ^ d, (3 * step + 5) % 16};
        default: return {c ^ (b | ~d), 7 * step % 16};
    }
}

std::uint8_t byteOf(std::uint64_t value, std::size_t index) {
    return static_cast<std::uint8_t>(value >> (8 * index));
}

}  // namespace

void md5wrapper::resetContext() {
    // block_ needs no clearing, as feed overwrites all 64 bytes before digestBlock reads them.
    state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    length_ = 0;
}

void md5wrapper::updateContext(std::string_view bytes) {
    for (char byte : bytes) feed(static_cast<std::uint8_t>(byte));
}

std::string md5wrapper::hashIt() {
    // Taken before the padding, which feed counts in length_ as well.
    const std::uint64_t bitCount = length_ * 8;
    // A message of 3 bytes gets 0x80 and 52 zeros to reach 56, and the length fills the block. One
    // of 56 bytes is past that mark after 0x80, so its zeros run on into a second block.
    feed(0x80);
    while (length_ % kBlockSize != kBlockSize - sizeof bitCount) feed(0);
    for (std::size_t i = 0; i < sizeof bitCount; ++i) feed(byteOf(bitCount, i));

    std::array<std::uint8_t, 16> digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = byteOf(state_[i / 4], i % 4);
    return convToString(digest);
}

std::string md5wrapper::convToString(std::span<const std::uint8_t> digest) const {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : digest) {
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

void md5wrapper::feed(std::uint8_t byte) {
    block_[length_++ % kBlockSize] = byte;
    if (length_ % kBlockSize == 0) digestBlock();
}

void md5wrapper::digestBlock() {
    std::array<std::uint32_t, 16> words{};
    // Little-endian on any processor: the bytes 1, 2, 0, 0 make the word 0x0201.
    for (std::size_t i = 0; i < kBlockSize; ++i) words[i / 4] |= std::uint32_t{block_[i]} << (8 * (i % 4));

    auto [a, b, c, d] = state_;
    for (std::size_t step = 0; step < kSines.size(); ++step) {
        const Mix mix = mixOfStep(step, b, c, d);
        // Must come before the registers move up, which overwrites a. Unsigned sums wrap at 2^32,
        // as MD5 requires.
        const std::uint32_t sum = a + mix.bits + kSines[step] + words[mix.word];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[step / 16][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

}  // namespace aiora
