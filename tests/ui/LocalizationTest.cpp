/*
 * Writes small language files into a temporary folder and reads them back through Localization.
 * Its texts are static and stay loaded until unload(), so each new file is followed by one and the
 * next lookup reads it. The chosen language comes from the stored setting or the device's code,
 * which the tests set directly.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "support/EngineFixture.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

// Its language files are the ones that the test writes.
class LocalizationTest : public testing_support::EngineFixture {
protected:
    LocalizationTest() {
        std::filesystem::create_directory(dataPath("languages"));
        setFolders(dataPath(), dataPath());
    }
    // The texts and the device's language belong to the whole process, so both are put back for
    // the tests that follow.
    ~LocalizationTest() override {
        Localization::unload();
        setDeviceLanguageCode("en");
    }

    // Without the unload the next lookup could still answer from the file before.
    void writeLanguage(const std::string& code, std::string_view content) {
        ASSERT_TRUE(writeFileAtomically(dataPath("languages/language-" + code + ".xml"), content));
        Localization::unload();
    }
};

TEST_F(LocalizationTest, TheStoredChoiceGoesBeforeTheDeviceAndEnglishStandsInForTheRest) {
    struct Case {
        const char *stored, *device;
        LanguageType expected;
    };
    // An unsupported device language falls back to English, and so does a stored two-letter code
    // that is unknown, even on a French device. A stored value of one letter is treated like none,
    // so the device decides.
    for (const auto& [stored, device, expected] :
         {Case{"", "fr", LANGUAGE_FRENCH}, Case{"", "ru", LANGUAGE_ENGLISH}, Case{"xx", "fr", LANGUAGE_ENGLISH},
          Case{"f", "de", LANGUAGE_GERMAN}, Case{"fi", "de", LANGUAGE_FINNISH}}) {
        UserDefaults::get().setString("localization_language", stored);
        setDeviceLanguageCode(device);
        EXPECT_EQ(Localization::getLanguage(), expected) << stored << " on " << device;
    }
}

TEST_F(LocalizationTest, AChangeOfLanguageReloadsTheTextsAndIsKept) {
    writeLanguage("en", R"(<a><s k="yes">Yes</s></a>)");
    writeLanguage("de", R"(<a><s k="yes">Ja</s></a>)");
    EXPECT_EQ(Localization::getStr("yes"), "Yes");
    Localization::setLanguage(LANGUAGE_GERMAN);
    EXPECT_EQ(Localization::getStr("yes"), "Ja");
    // The function takes one value per language, and German picks the fourth.
    EXPECT_EQ(Localization::size(1, 2, 3, 4, 5, 6, 7), 4);

    // After the restart the language can only come from what setLanguage() stored.
    Localization::unload();
    restartEngine();
    EXPECT_EQ(Localization::getLanguageAsString(), "de");
    // Chinese has no code of its own here and answers with that of English.
    Localization::setLanguage(LANGUAGE_CHINESE);
    EXPECT_EQ(Localization::getLanguageAsString(), "en");
}

TEST_F(LocalizationTest, OnlyWrittenLineBreaksCountAndTheLaterEntryWins) {
    // The doubled backslash puts a backslash and an n into the file, which become a line break in
    // the text. The real line break and tab within the third entry vanish. The element's name and
    // further attributes do not matter, but an entry without k is skipped.
    writeLanguage("en",
                  "<a>\n<s k='broken'>one\\ntwo</s>\n<!-- note --><s>no key</s>\n"
                  "<t other='joined' k='x'>one\n\ttwo</t><s k='twice'>1</s><s k='twice'>2 &amp; ä</s></a>");
    EXPECT_EQ(Localization::getStr("broken"), "one\ntwo");
    EXPECT_EQ(Localization::getStr("joined"), "onetwo");
    EXPECT_EQ(Localization::getStr("twice"), "2 & ä");
}

TEST_F(LocalizationTest, AFileIsReadInTheEncodingThatItDeclares) {
    // In this encoding é is the single byte E9; the answer comes back in UTF-8.
    writeLanguage("en", "<?xml version='1.0' encoding='ISO-8859-1'?><a><s k='summer'>\xE9t\xE9</s></a>");
    EXPECT_EQ(Localization::getStr("summer"), "été");
}

TEST_F(LocalizationTest, AnUnusableFileLeavesTheKeys) {
    // The file exists, so the key coming back below means that the entity was not followed, not
    // that its target was absent.
    ASSERT_TRUE(writeFileAtomically(dataPath("secret"), "leaked"));
    const std::string entity =
        "<!DOCTYPE a [<!ENTITY e SYSTEM '" + dataPath("secret") + "'>]><a><s k='yes'>&e;</s></a>";
    // The text differs from the key by its capital, so an answer of "yes" shows that no entry was
    // taken from the file, not even one that precedes the fault.
    for (const char* file : {"", "<a><s k='yes'>Yes</a>", "<!-- first --><a><s k='yes'>Yes</s></a>", entity.c_str()}) {
        writeLanguage("en", file);
        EXPECT_EQ(Localization::getStr("yes"), "yes") << file;
    }
}

// The parser sees the file joined into one line, but the translator is told the line of the file.
TEST_F(LocalizationTest, NoiseInAFileIsToldByTheFileAndItsLine) {
    struct Case {
        const char* file;
        int line;
    };
    for (const auto& [file, line] : {
             Case{"<a>\n<s k='yes'>Yes</s>\n<<&&\n</a>\n", 3},
             Case{"<a>\n\t<s k='x'>Ä\\nö\\nü</s>\n\t<s k='z'>\\n\\n</s>\n<s k='yes'>Yes</s><s k='y'>Y<<&&</s>\n</a>",
                  4},
             Case{"<a><s k='yes'>Yes</s></a>\n\n<b/>", 3},
         }) {
        // A new record for each file, so that the count of 1 belongs to this file alone.
        const testing_support::LogRecord log;
        writeLanguage("en", file);
        EXPECT_EQ(Localization::getStr("yes"), "yes") << file;
        EXPECT_EQ(log.count(fmt::format("languages/language-en.xml cannot be read from line {} on: ", line)), 1)
            << file;
    }
}

// The returned pointer must not point into the caller's string, which is overwritten before the
// answer is read.
TEST_F(LocalizationTest, TheAnswerToAMissingKeyOutlivesTheKeyAndIsReported) {
    std::string key = "nowhere";
    const char* answer = Localization::getC(key);
    key.assign("changed");
    EXPECT_STREQ(answer, "nowhere");
    EXPECT_THAT(missingNames(), Contains("nowhere"));
}

TEST_F(LocalizationTest, NoTranslationCanAbuseItsPlaceholders) {
    // The arguments are 5 and the text "%d", which must come out as it is and not be filled in
    // again. Placeholders without an argument stay, as do %n, an oversized width and a lone
    // percent sign, while %% becomes one.
    const std::pair<const char*, const char*> cases[] = {
        {"%d of %s", "5 of %d"},    {"%s %s %s %n", "5 %d %s %n"},  {"100%% %d", "100% 5"},
        {"50% off %", "50% off %"}, {"{} %999999d", "{} %999999d"},
    };
    for (const auto& [text, expected] : cases) {
        writeLanguage("en", "<a><s k='text'>" + std::string(text) + "</s></a>");
        EXPECT_EQ(Localization::format("text", 5, "%d"), expected);
    }
}

TEST_F(LocalizationTest, TextUtilities) {
    // The limit is in bytes and € takes three: "ab€" has five, so a limit of 4 drops the whole
    // sign rather than cut it.
    EXPECT_EQ(Localization::truncate("ab€", 4), "ab");
    EXPECT_EQ(Localization::truncate("ab€c", 5), "ab€");
    // The replacement contains what is searched for, so inserted text must not be searched again.
    EXPECT_EQ(Localization::replaceAllReturn("a-a", "a", "aa"), "aa-aa");
    // An empty part between two commas is kept, but not one after the last.
    EXPECT_THAT(Localization::split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_EQ(Localization::stringToInteger("  42abc"), 42);
    EXPECT_EQ(Localization::stringToInteger("abc"), 0);
    // A number that is too large stops at the largest 32-bit integer.
    EXPECT_EQ(Localization::stringToInteger("99999999999999999999"), 2147483647);
    EXPECT_EQ(Localization::getImageNameWithLang("x_EN.jpg", LANGUAGE_FINNISH), "x_FI.jpg");
    EXPECT_EQ(Localization::getImageNameWithLang("x_EN.jpg", LANGUAGE_KOREAN), "x_EN.jpg");
}

}  // namespace
}  // namespace aiora
