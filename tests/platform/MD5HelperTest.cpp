/*
 * Compares MD5Helper with md5sum, first through fixed digests at chosen lengths, then by running
 * the program itself on pseudo-random bytes. For the second way the bytes go through a file in a
 * temporary folder. That test needs a shell that finds md5sum.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "platform/MD5Helper.h"

namespace aiora {
namespace {

// The digests are md5sum's. The lengths lie on both sides of the points where the padding needs another block.
TEST(MD5Helper, AgreesWithMd5sum) {
    // MD5 adds at least one byte and an eight-byte length, so 55 bytes just fill a 64-byte block
    // and 56 need a second. The text with a zero byte gives its length, 3, as it would otherwise
    // end after "a".
    const std::pair<std::string, const char*> cases[]{
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {std::string("a\0\xff", 3), "b400e11f5b771d40145d1dc70b3d7b8c"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(63, 'x'), "7dc2ca208106a2f703567bdff99d8981"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
        {std::string(65, 'x'), "1bc932052302d074bdec39795fe00cf6"},
        {std::string(1000, 'x'), "398533d48111e9f664b1f64cb10c4b63"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(MD5Helper::getMD5(text), digest) << text.size() << " bytes";
}

std::string md5sumOf(const std::string& path) {
    // md5sum prints the 32 hex digits first, so reading 32 bytes leaves out the file name. If it
    // prints nothing, the result is empty and matches no digest.
    std::string output(32, ' ');
    FILE* md5sum = popen(("md5sum '" + path + "'").c_str(), "r");
    if (!md5sum) return "cannot run md5sum";
    const std::size_t read = std::fread(output.data(), 1, output.size(), md5sum);
    pclose(md5sum);
    return output.substr(0, read);
}

TEST(MD5Helper, AgreesWithMd5sumOnAnyBytes) {
    const engine::TemporaryFolder folder;
    const std::string path = folder.path() + "/text";
    // The fixed seed gives the same lengths and bytes in each run.
    std::mt19937 random(7);
    for (int length = 0; length < 300; length += 1 + static_cast<int>(random() % 13)) {
        std::string text(static_cast<std::size_t>(length), '\0');
        for (char& byte : text) byte = static_cast<char>(random());
        ASSERT_TRUE(engine::writeFileAtomically(path, text));
        EXPECT_EQ(MD5Helper::getMD5(text), md5sumOf(path)) << length << " bytes";
    }
}

}  // namespace
}  // namespace aiora
