/*
 * Exercises the XML store, the progress file and the saved pictures on real files in the test's
 * data folder. Values set in a store stay in memory until a flush hands the file to the engine's
 * writer, which the progress file shares. Tests that look at the disk therefore flush, wait for
 * the writer and then read. Damaged or hostile files are written straight to the folder before a
 * store is opened on them.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "platform/FileHelper.h"
#include "platform/PlomSettings.h"
#include "support/EngineFixture.h"
#include "support/HeldWriter.h"

namespace aiora {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class StoredFiles : public testing_support::EngineFixture {
protected:
    static std::unique_ptr<PlomSettings> open() { return PlomSettings::getSettings("store.xml", false); }
    // An unreadable file gives "missing", so it fails a comparison instead of passing for an empty
    // store.
    std::string content() const { return engine::readFile(dataPath("store.xml")).value_or("missing"); }
};

TEST_F(StoredFiles, ValuesAreKeptLiterallyAndReachTheDiskAfterFlush) {
    auto store = open();
    EXPECT_EQ(store->getStringForKey("first", "default"), "default");
    store->setStringForKey("first", "old");
    store->setStringForKey("empty", "");
    store->setStringForKey("first", "<a> &amp; b");
    // Opening the store has already put an empty root on the disk; the values set since then are
    // in memory only.
    EXPECT_THAT(content(), EndsWith("?>\n<plomSettingsRoot/>\n"));

    store->flush();
    ASSERT_TRUE(engine::Engine::current()->writer.waitUntilWritten());
    // The ampersand of the value is escaped although it already begins an entity, otherwise
    // reading would turn the five characters into one. Setting the first key twice leaves one
    // element, with the later value.
    EXPECT_THAT(content(), HasSubstr("?>\n<plomSettingsRoot><first>&lt;a&gt; &amp;amp; b</first><empty"));
    EXPECT_EQ(open()->getStringForKey("first", "default"), "<a> &amp; b");
    // A key stored without text counts as present, so the default must not step in.
    EXPECT_EQ(open()->getStringForKey("empty", "default"), "");
}

// The frame hands the file to the writer. A save that fails is tried again with the next save of any file, and the
// progress that saves meanwhile does not make the problem look solved.
TEST_F(StoredFiles, AFailedSaveIsTriedAgainAndIsAProblemUntilItIsWritten) {
    engine::UserDefaults& progress = engine::UserDefaults::get();
    auto store = open();
    {
        // The writer is held up within this scope, so the flush returns while the disk still has
        // the old content. The wait has to come after the scope.
        const testing_support::HeldWriter held(engine::Engine::current()->writer, dataPath("other"));
        store->setStringForKey("gift", "200");
        store->flush();
        EXPECT_THAT(content(), Not(HasSubstr("gift")));
    }
    ASSERT_TRUE(progress.waitUntilWritten());
    EXPECT_THAT(content(), HasSubstr("<gift>200</gift>"));

    std::filesystem::remove(dataPath("store.xml"));
    // A file cannot replace a folder of its name, so the store's save fails while the progress
    // file beside it can still be written.
    std::filesystem::create_directory(dataPath("store.xml"));
    store->setStringForKey("gift", "400");
    store->flush();
    progress.setInt("coins", 1);
    progress.flush();
    // The wait succeeds even though one save failed; only saveProblem tells of the failure.
    EXPECT_TRUE(progress.waitUntilWritten());
    EXPECT_EQ(progress.saveProblem(), std::errc::is_a_directory);

    std::filesystem::remove(dataPath("store.xml"));
    // The store is not flushed again: the save of the progress file alone must bring the 400 to
    // the disk.
    progress.setInt("coins", 2);
    progress.flush();
    EXPECT_TRUE(progress.waitUntilWritten());
    EXPECT_FALSE(progress.saveProblem());
    EXPECT_THAT(content(), HasSubstr("<gift>400</gift>"));
}

TEST_F(StoredFiles, XmllintAcceptsWhatIsWrittenWhateverTheValues) {
    // The values hold what XML reserves or forbids: markup characters, the end of a CDATA section,
    // control bytes and broken UTF-8. The test asks for well-formed files, not that such bytes
    // come back unchanged.
    const std::string values[]{
        "<a> & b", "]]> \"quoted\" 'too'", "\x01\x1f\x7f bell\a", "\xff\xfe half \xe2\x82", "ä € 😀", ""};
    auto store = open();
    for (int i = 0; i < std::ssize(values); ++i) {
        store->setStringForKey("key" + std::to_string(i), values[i]);
        engine::UserDefaults::get().setString("key" + std::to_string(i), values[i]);
    }
    store->flush();
    engine::UserDefaults::get().flush();
    ASSERT_TRUE(engine::UserDefaults::get().waitUntilWritten());

    for (const char* file : {"store.xml", engine::UserDefaults::kFileName}) {
        ASSERT_TRUE(engine::fileExists(dataPath(file))) << file;
        // xmllint ends with 0 only for a file it can parse; --noout keeps it from printing the
        // document.
        EXPECT_EQ(std::system(("xmllint --noout '" + dataPath(file) + "'").c_str()), 0) << file;
    }
}

TEST_F(StoredFiles, AnUnparsableFileIsSetAsideAndTheStoreWorksOn) {
    engine::writeFileAtomically(dataPath("store.xml"), "no markup at all");
    // This store is gone at the end of the statement, without a flush, yet the next one opened
    // must find the value.
    open()->setStringForKey("key", "value");
    EXPECT_EQ(open()->getStringForKey("key", ""), "value");

    // The copy is recognised by its content, whatever its name. A count of 1 means that the old
    // text was neither lost nor kept twice.
    int keptCopies = 0;
    for (const auto& file : std::filesystem::directory_iterator(dataPath())) {
        keptCopies += engine::readFile(file.path()) == "no markup at all";
    }
    EXPECT_EQ(keptCopies, 1);
}

TEST_F(StoredFiles, APartlyReadableFileGivesWhatIsLeftOfItAndIsKeptOnce) {
    // One ending breaks off inside a tag, the other has a repeated attribute, an invalid byte and
    // an undefined entity. In both the key's element is complete before the damage starts.
    for (const std::string ending : {"<oth", "<other a='1' a='2'>\xFF&unknown;</other></plomSettingsRoot>"}) {
        const std::string damaged = "<plomSettingsRoot><key>value</key>" + ending;
        engine::writeFileAtomically(dataPath("store.xml"), damaged);
        EXPECT_EQ(open()->getStringForKey("key", ""), "value");
        // The second opening must give the same value without setting aside another copy.
        EXPECT_EQ(open()->getStringForKey("key", ""), "value");
        EXPECT_EQ(engine::readFile(dataPath("store.xml.damaged")), damaged);
        EXPECT_FALSE(engine::fileExists(dataPath("store.xml.damaged2")));
        // Frees the name for the copy that the next ending produces.
        std::filesystem::remove(dataPath("store.xml.damaged"));
    }
}

TEST_F(StoredFiles, NoExternalEntityIsLoaded) {
    engine::writeFileAtomically(dataPath("other.txt"), "private");
    // A parser that resolved the entity would hand out the text of the other file as the key's
    // value.
    engine::writeFileAtomically(dataPath("store.xml"), "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + dataPath("other.txt") +
                                                           "\">]><plomSettingsRoot><key>&e;</key></plomSettingsRoot>");
    EXPECT_THAT(open()->getStringForKey("key", ""), Not(HasSubstr("private")));
}

TEST_F(StoredFiles, PicturesAreSavedByTheirNameAndReadOnlyAsPng) {
    const engine::Image image{2, 1, {255, 0, 0, 10, 0, 0, 255, 255}};
    // The extension decides, in capitals too: png is written and read, jpg is written but not read
    // back, and gif is not written at all.
    for (const char* name : {"ad.PNG", "ad.jpg", "ad.gif"}) FileHelper::saveImage(name, image);

    const auto read = FileHelper::readImage("ad.PNG");
    ASSERT_TRUE(read);
    // The first pixel went in with alpha 10 and comes back with 255: the colours survive the round
    // trip, the transparency does not.
    EXPECT_THAT(read->pixels, testing::ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
    EXPECT_TRUE(engine::fileExists(dataPath("ad.jpg")));
    EXPECT_FALSE(FileHelper::readImage("ad.jpg"));
    EXPECT_FALSE(engine::fileExists(dataPath("ad.gif")));
    EXPECT_FALSE(FileHelper::readImage("ad.gif"));
}

}  // namespace
}  // namespace aiora
