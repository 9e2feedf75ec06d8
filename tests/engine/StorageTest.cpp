/*
 * Checks that values, XML and pictures survive the way to disk and back, and that a failure shows
 * in a result, an error code or the log. The settings tests set a value, flush it, and then read
 * the file directly or call restartEngine(), after which the next get() has to load from disk.
 * save() adds the wait to the flush, because flush() alone does not tell whether the write
 * succeeded. The last tests leave the settings aside and give the XML parser, the image decoder
 * and the texture cache input they must refuse or replace.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"
#include "support/EngineFixture.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

using testing_support::FullDisk;
using testing_support::LogRecord;

class StorageTest : public testing_support::EngineFixture {
protected:
    // Flushes, and answers whether the save reached the disk.
    static bool save() {
        UserDefaults::get().flush();
        // The writing is left to the save writer, so a test that read the file straight after
        // flush() could still see the old content.
        return UserDefaults::get().waitUntilWritten();
    }

    const std::string file = dataPath(UserDefaults::kFileName);
};

TEST_F(StorageTest, FlushedValuesComeBackAsTheyWereAndOthersDoNot) {
    // Holds what escaping and parsing could change: blanks at both ends, quotes, a ready-made
    // &amp; that must not come back as a bare ampersand, a CR LF that an XML parser turns into LF
    // when it stands raw in the file, and a four-byte UTF-8 character.
    const std::string awkward = " <a href=\"x\">&amp;\r\n\xF0\x9F\x99\x82 ";
    UserDefaults::get().setString("a key & more", awkward);
    UserDefaults::get().setString("blank", " ");
    // This is 2 to the power of 40, too large for a 32-bit int. Its low 32 bits are zero, so plain
    // truncation would give 0 where the caller's default of -1 is expected.
    UserDefaults::get().setString("too large", "1099511627776");
    UserDefaults::get().setInt("debt", -3);
    UserDefaults::get().flush();
    restartEngine();
    // Set after a restart, so this flush has to write the loaded values together with the new one.
    UserDefaults::get().setBool("on", true);
    UserDefaults::get().flush();
    UserDefaults::get().setInt("late", 1);
    restartEngine();

    const UserDefaults& defaults = UserDefaults::get();
    EXPECT_EQ(defaults.getString("a key & more"), awkward);
    EXPECT_EQ(defaults.getString("blank"), " ");
    EXPECT_EQ(defaults.getInt("too large", -1), -1);
    EXPECT_EQ(defaults.getInt("debt"), -3);
    EXPECT_TRUE(defaults.getBool("on"));
    EXPECT_EQ(defaults.getInt("late"), 0);
}

TEST_F(StorageTest, DamagedFilesAreSetAsideEachUnderItsOwnName) {
    // The second round damages the file that the first one saved, so its copy must take .damaged2
    // instead of replacing .damaged. An empty file counts as damaged too.
    for (const char* damaged : {"<defaults><value key=", ""}) {
        writeFileAtomically(file, damaged);
        restartEngine();
        UserDefaults::get().setInt("coins", 5);
        EXPECT_TRUE(save());
    }
    EXPECT_EQ(readFile(file + ".damaged"), "<defaults><value key=");
    EXPECT_EQ(readFile(file + ".damaged2"), "");
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // directory_iterator gives its entries in no defined order, so lists can be compared only once
    // sorted.
    std::ranges::sort(names);
    return names;
}

TEST_F(StorageTest, AFailedWriteIsReportedAndToldKeepsTheOldFileAndIsTriedAgain) {
    UserDefaults::get().setInt("coins", 5);
    save();
    const auto before = readFile(file);
    int told = 0;
    const auto watch = notifications::observe(UserDefaults::kSaveProblemChanged, [&told] { ++told; });

    const LogRecord log;
    {
        // Saves fail while this object lives; after the closing brace the disk takes them again.
        const FullDisk disk(16);
        UserDefaults::get().setInt("coins", 6);
        EXPECT_FALSE(save());
        EXPECT_FALSE(save());
    }
    EXPECT_EQ(log.count("cannot save " + file + ": cannot write " + file + ".tmp-"), 2);
    EXPECT_EQ(UserDefaults::get().saveProblem(), std::errc::file_too_large);
    // Both saves failed with the same error, so one notification is expected: it marks a change of
    // the problem, not each failure.
    frames();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(readFile(file), before);
    // A failed save has to clear away its temporary as well.
    EXPECT_EQ(namesIn(dataPath()), std::vector<std::string>{UserDefaults::kFileName});

    // No value has been set since the failure, so the file can change only if the unsaved 6 was
    // kept for another try.
    EXPECT_TRUE(save());
    EXPECT_FALSE(UserDefaults::get().saveProblem());
    frames();
    EXPECT_EQ(told, 2);
    EXPECT_NE(readFile(file), before);
}

TEST_F(StorageTest, NothingLeftOrPlantedBesideAFileStandsInTheWayOfItsSave) {
    const std::string victim = dataPath("victim"), leftover = file + ".tmp-Ab12yZ";
    using Plant = void (*)(const std::string&, const std::string&);
    const std::pair<const char*, Plant> kPlanted[] = {
        {"a folder", [](const std::string&, const std::string& at) { ::mkdir(at.c_str(), 0700); }},
        {"a link", [](const std::string& to, const std::string& at) { ::symlink(to.c_str(), at.c_str()); }},
        {"a hard link", [](const std::string& to, const std::string& at) { ::link(to.c_str(), at.c_str()); }},
        {"a pipe", [](const std::string&, const std::string& at) { ::mkfifo(at.c_str(), 0600); }},
    };
    // The number is raised before each save, from 2 for the folder to 5 for the pipe, so a file
    // left over from the round before cannot pass.
    for (int coins = 1; const auto& [what, plant] : kPlanted) {
        writeFileAtomically(victim, "precious");
        // Both links lead to the victim, so a save that wrote through a planted name would change
        // its text.
        for (const std::string& temporary : {file + ".tmp", leftover}) plant(victim, temporary);
        UserDefaults::get().setInt("coins", ++coins);
        EXPECT_TRUE(save()) << what;
        EXPECT_EQ(readFile(victim), "precious") << what;
        restartEngine();
        EXPECT_EQ(UserDefaults::get().getInt("coins"), coins) << what;
        // remove() only returns false for a name that is already gone, so it does not matter
        // whether the save cleared it.
        std::filesystem::remove(file + ".tmp");
        std::filesystem::remove(leftover);
    }

    // A crash's leftovers are plain files under the file's own names; those of another file, or under a name that is
    // only like ours, stay.
    const std::vector<std::string> kept = {"UserDefaults.xml.tmp-Ab12y", "other.xml.tmp-Ab12yZ", "victim"};
    for (const std::string& name : kept) writeFileAtomically(dataPath(name), "kept");
    for (const std::string& crashed : {file + ".tmp", leftover}) {
        // The rename uses the victim up, so it is written anew in each pass and once more after
        // the loop.
        writeFileAtomically(victim, "half a save");
        ASSERT_EQ(::rename(victim.c_str(), crashed.c_str()), 0);
    }
    writeFileAtomically(victim, "kept");
    UserDefaults::get().setInt("coins", 0);
    EXPECT_TRUE(save());
    std::vector<std::string> expected = kept;
    expected.emplace_back(UserDefaults::kFileName);
    std::ranges::sort(expected);
    EXPECT_EQ(namesIn(dataPath()), expected);
}

TEST_F(StorageTest, XmlLoadsNoEntityAndWritesOnlyWhatItCanReadBack) {
    EXPECT_FALSE(XmlDocument::parse("<!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/hostname\">]><a>&e;</a>"));

    const XmlDocument document("a");
    // Between x and y stand a control character, bytes that are not valid UTF-8, and U+FFFF, which
    // XML does not allow. The last two bytes begin a three-byte character that never ends. Just
    // the complete characters come back.
    document.root().setText("x\x01\xFF\x80\xC0\x80\xED\xA0\x80\xEF\xBF\xBFy\xC3\xA4\xE2\x82");
    EXPECT_EQ(XmlDocument::parse(document.toString()).value().root().text(), "xy\xC3\xA4");
}

TEST_F(StorageTest, PicturesThatAreCutShortOrHugeDoNotDecode) {
    // 3 by 2 pixels of four bytes make 24. With all of them at 255, even JPEG, which is lossy and
    // stores no alpha, returns equal pixels.
    const Image image{3, 2, std::vector<std::uint8_t>(24, 255)};
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        const std::string bytes = image.encode(format).value();
        EXPECT_EQ(Image::decode(bytes).value().pixels, image.pixels);
        EXPECT_FALSE(Image::decode(bytes.substr(0, 40)));
        // One pixel too wide but a single pixel high, so it must be refused for its side and not
        // for its total size.
        const Image wide{Image::kMaxSide + 1, 1, std::vector<std::uint8_t>(std::size_t{4} * (Image::kMaxSide + 1))};
        EXPECT_FALSE(Image::decode(wide.encode(format).value()));
    }
}

TEST_F(StorageTest, AMissingPictureIsReportedOnceAndACallerCanTell) {
    const LogRecord log;
    EXPECT_FALSE(Sprite::create("nowhere.png")->hasPicture());
    // Clears what the first sprite left in the cache, so the second one has to look for the
    // picture again and still must not log it twice.
    TextureCache::get().removeUnused();
    frames();
    EXPECT_EQ(Texture::count(), 0);
    EXPECT_GT(Sprite::create("nowhere.png")->getContentSize().width, 0);
    EXPECT_EQ(log.count("nowhere.png"), 1);
}

}  // namespace
}  // namespace engine
