#include <sys/stat.h>
#include <unistd.h>

#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::LogRecord;

class StorageTest : public testing_support::EngineFixture {
protected:
    const std::string file = dataPath(UserDefaults::kFileName);
};

TEST_F(StorageTest, FlushedValuesComeBackAsTheyWereAndOthersDoNot) {
    const std::string awkward = " <a href=\"x\">&amp;\r\n\xF0\x9F\x99\x82 ";
    UserDefaults::get().setString("a key & more", awkward);
    UserDefaults::get().setString("blank", " ");
    UserDefaults::get().setString("too large", "1099511627776");
    UserDefaults::get().setInt("debt", -3);
    UserDefaults::get().flush();
    restartEngine();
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
    for (const char* damaged : {"<defaults><value key=", ""}) {
        writeFileAtomically(file, damaged);
        restartEngine();
        UserDefaults::get().setInt("coins", 5);
        EXPECT_TRUE(UserDefaults::get().flush());
    }
    EXPECT_EQ(readFile(file + ".damaged"), "<defaults><value key=");
    EXPECT_EQ(readFile(file + ".damaged2"), "");
}

TEST_F(StorageTest, AFailedWriteIsReportedKeepsTheOldFileAndIsTriedAgain) {
    UserDefaults::get().setInt("coins", 5);
    UserDefaults::get().flush();
    const auto before = readFile(file);
    ::mkdir((file + ".tmp").c_str(), 0700);

    const LogRecord log;
    UserDefaults::get().setInt("coins", 6);
    EXPECT_FALSE(UserDefaults::get().flush());
    EXPECT_EQ(log.count("cannot save"), 1);
    EXPECT_EQ(readFile(file), before);

    ::rmdir((file + ".tmp").c_str());
    EXPECT_TRUE(UserDefaults::get().flush());
    EXPECT_NE(readFile(file), before);
}

TEST_F(StorageTest, ASaveWritesNoFileThatWasAlreadyInPlaceOfItsTemporary) {
    const std::string temporary = file + ".tmp", victim = dataPath("victim");
    const std::pair<const char*, int (*)(const char*, const char*)> kPlanted[] = {
        {"a link", ::symlink}, {"a hard link", ::link}, {"a crash's leftover", ::rename}};
    for (int coins = 1; const auto& [what, plant] : kPlanted) {
        writeFileAtomically(victim, "precious");
        ASSERT_EQ(plant(victim.c_str(), temporary.c_str()), 0) << what;
        if (plant == ::rename) writeFileAtomically(victim, "precious");
        UserDefaults::get().setInt("coins", ++coins);
        EXPECT_TRUE(UserDefaults::get().flush()) << what;
        EXPECT_EQ(readFile(victim), "precious") << what;
        EXPECT_FALSE(fileExists(temporary)) << what;
        restartEngine();
        EXPECT_EQ(UserDefaults::get().getInt("coins"), coins) << what;
    }
}

TEST_F(StorageTest, XmlLoadsNoEntityAndWritesOnlyWhatItCanReadBack) {
    EXPECT_FALSE(XmlDocument::parse("<!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/hostname\">]><a>&e;</a>"));

    const XmlDocument document("a");
    document.root().setText("x\x01\xFF\x80\xC0\x80\xED\xA0\x80\xEF\xBF\xBFy\xC3\xA4\xE2\x82");
    EXPECT_EQ(XmlDocument::parse(document.toString()).value().root().text(), "xy\xC3\xA4");
}

TEST_F(StorageTest, PicturesThatAreCutShortOrHugeDoNotDecode) {
    const Image image{3, 2, std::vector<std::uint8_t>(24, 255)};
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        const std::string bytes = image.encode(format).value();
        EXPECT_EQ(Image::decode(bytes).value().pixels, image.pixels);
        EXPECT_FALSE(Image::decode(bytes.substr(0, 40)));
        const Image wide{Image::kMaxSide + 1, 1, std::vector<std::uint8_t>(std::size_t{4} * (Image::kMaxSide + 1))};
        EXPECT_FALSE(Image::decode(wide.encode(format).value()));
    }
}

TEST_F(StorageTest, AMissingPictureIsReportedOnceAndACallerCanTell) {
    const LogRecord log;
    EXPECT_FALSE(Sprite::create("nowhere.png")->hasPicture());
    TextureCache::get().removeUnused();
    frames();
    EXPECT_EQ(Texture::count(), 0);
    EXPECT_GT(Sprite::create("nowhere.png")->getContentSize().width, 0);
    EXPECT_EQ(log.count("nowhere.png"), 1);
}

}  // namespace
}  // namespace engine
