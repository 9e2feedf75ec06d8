/*
 * Keeps the texts of one language in memory and answers lookups from them. The first lookup
 * settles the language, from the stored choice or else the device, then reads and parses that
 * language's file into currentTable. A change of language is stored first, and then the table is
 * dropped and read again. Missing files and unreadable ones leave an empty table, so that keys
 * appear in place of texts.
 */
#include "ui/Localization.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "engine/storage/Xml.h"

namespace aiora {

using namespace engine;

namespace {

constexpr std::string_view kLanguageKey = "localization_language";

struct Language {
    std::string_view code;
    LanguageType type;
};

// The first stands in for every language that is not here.
constexpr std::array kLanguages{
    Language{"en", LANGUAGE_ENGLISH}, Language{"fr", LANGUAGE_FRENCH}, Language{"es", LANGUAGE_SPANISH},
    Language{"it", LANGUAGE_ITALIAN}, Language{"de", LANGUAGE_GERMAN}, Language{"pt", LANGUAGE_PORTUGUESE},
    Language{"fi", LANGUAGE_FINNISH},
};

using Texts = std::map<std::string, std::string, std::less<>>;

struct Table {
    LanguageType language;
    Texts texts;
};

// Empty until the first lookup and after unload. A failed read still fills it, with no texts, so
// the file is not tried again at every lookup.
std::optional<Table> currentTable;

// A type without an entry in kLanguages gives "en", so LANGUAGE_RUSSIAN is stored and loaded as
// English.
std::string codeOf(LanguageType type) {
    const auto found = std::ranges::find(kLanguages, type, &Language::type);
    return std::string((found != kLanguages.end() ? *found : kLanguages.front()).code);
}

LanguageType languageOf(std::string_view code) {
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return (found != kLanguages.end() ? *found : kLanguages.front()).type;
}

// A text breaks where the translator wrote "\n"; the file's own line breaks and tabs are only its layout.
std::string withWrittenLineBreaks(std::string file) {
    constexpr std::string_view kMarker = "###NNN###";
    // The written "\n" hides behind a marker while the real line breaks are erased; turned into a
    // line break right away, it would be erased with them.
    Localization::replaceAllInPlace(file, "\\n", kMarker);
    std::erase(file, '\n');
    std::erase(file, '\t');
    Localization::replaceAllInPlace(file, kMarker, "\n");
    return file;
}

bool isAtOrPast(int line, int column, const XmlError& error) {
    return line > error.line || (line == error.line && column >= error.column);
}

// The line of the file at which the parser's first error stands. The parser saw the file without its own line breaks
// and with one for each "\n" written in it, so its count is followed through the same changes.
int lineInFile(std::string_view file, const XmlError& error) {
    int fileLine = 1, line = 1, column = 1;
    for (std::size_t at = 0; at < file.size(); ++at) {
        if (file[at] == '\n') {
            ++fileLine;
        } else if (file[at] == '\t') {
            continue;
        } else if (isAtOrPast(line, column, error)) {
            break;
        } else if (file.substr(at, 2) == "\\n") {
            ++line;
            column = 1;
            // Skips the "n", because the parser saw the two written characters as one line break.
            ++at;
        } else if (!continuesUtf8Character(file[at])) {
            // Columns count characters, so only the first byte of a multi-byte one adds to them.
            ++column;
        }
    }
    return fileLine;
}

Texts readTexts(LanguageType language) {
    const std::string name = "languages/language-" + codeOf(language) + ".xml";
    const std::string file = readResource(name).value_or("");
    if (file.empty()) {
        log::debug("File does not exist!");
        return {};
    }
    XmlError error;
    const auto document = XmlDocument::parse(withWrittenLineBreaks(file), XmlDocument::Errors::Refuse, &error);
    if (!document) {
        if (error.line > 0) {
            // Gets the file as it was read, since lineInFile repeats the changes itself.
            log::error("{} cannot be read from line {} on: {}", name, lineInFile(file, error), error.message);
        } else {
            log::error("{} cannot be read: it has a document type, or no root element", name);
        }
        return {};
    }
    if (!document->beginsWithRoot()) return {};

    Texts texts;
    for (const XmlElement& entry : document->root().children()) {
        // The key is the entry's first attribute, and an entry without attributes is skipped. When
        // a key occurs twice, the later text wins.
        if (const auto key = entry.firstAttribute()) texts[*key] = entry.text();
    }
    return texts;
}

}  // namespace

const std::string& Localization::getStr(std::string_view key) {
    loadIfNeeded();
    const Texts& texts = currentTable->texts;
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    // Silently, since the key on the screen says enough; the tools still list it.
    noteMissing(key);
    // A copy is kept, because the caller's key may be gone before the answer is read.
    static std::set<std::string> missingKeys;
    // A set never moves its elements, so this reference stays valid as more keys are added, and a
    // repeated key reuses its copy.
    return *missingKeys.emplace(key).first;
}

const char* Localization::getC(std::string_view key) {
    return getStr(key).c_str();
}

std::string Localization::getStrReplace(std::string_view key, std::string_view placeholder, std::string_view value) {
    return replaceAllReturn(getStr(key), placeholder, value);
}

LanguageType Localization::getLanguage() {
    // Before the first lookup this finds the language without loading its texts.
    return currentTable ? currentTable->language : getLanguageFromDiskOrDefault();
}

std::string Localization::getLanguageAsString() {
    return codeOf(getLanguage());
}

LanguageType Localization::getLanguageFromDiskOrDefault() {
    const std::string stored = UserDefaults::get().getString(kLanguageKey);
    // Anything shorter than a two-letter code counts as no choice made, and the device's language
    // is used.
    return languageOf(stored.size() < 2 ? deviceLanguageCode() : stored);
}

void Localization::setLanguage(LanguageType language) {
    UserDefaults::get().setString(kLanguageKey, codeOf(language));
    UserDefaults::get().flush();
    // Must follow the write, because the reload takes its language from storage.
    purgeExistingIfNeeded(language);
}

void Localization::loadIfNeeded() {
    if (currentTable) return;
    const LanguageType language = getLanguageFromDiskOrDefault();
    currentTable = Table{language, readTexts(language)};
}

// The argument only decides whether to reload; loadIfNeeded then reads the stored choice. With no
// table loaded there is nothing to do, as the next lookup reads that choice anyway.
void Localization::purgeExistingIfNeeded(LanguageType language) {
    if (!currentTable || currentTable->language == language) return;
    unload();
    loadIfNeeded();
}

void Localization::unload() {
    // Ends the life of the texts, so references and pointers obtained from getStr and getC for
    // found keys must not be used afterwards.
    currentTable.reset();
}

// German comes before Italian here, unlike in kLanguages, and swapped floats would compile without
// complaint.
float Localization::size(float en, float fr, float es, float de, float it, float pt, float fi) {
    switch (getLanguage()) {
        case LANGUAGE_FRENCH: return fr;
        case LANGUAGE_SPANISH: return es;
        case LANGUAGE_GERMAN: return de;
        case LANGUAGE_ITALIAN: return it;
        case LANGUAGE_PORTUGUESE: return pt;
        case LANGUAGE_FINNISH: return fi;
        default: return en;
    }
}

std::string Localization::getImageNameWithLang(std::string_view name, LanguageType language) {
    std::string suffix = "_" + codeOf(language);
    for (char& letter : suffix) letter = static_cast<char>(std::toupper(letter));
    std::string result(name);
    // The extension is part of the search, so "menu_END.png" keeps its name, as does a file of
    // another type.
    for (const std::string extension : {".png", ".jpg"})
        replaceAllInPlace(result, "_EN" + extension, suffix + extension);
    return result;
}

}  // namespace aiora
