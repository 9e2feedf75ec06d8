#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ui/LanguageType.h"

namespace aiora {

// Turns text keys into the texts of the player's language, whose file is loaded on the first lookup.
// The small text utilities that go with translated texts are here too.
class Localization {
public:
    Localization() = delete;

    // A key that the language file lacks stands for itself, and is noted for the tools. The answer is valid until the
    // language changes.
    static const std::string& getStr(std::string_view key);
    static const char* getC(std::string_view key);
    static std::string getStrReplace(std::string_view key, std::string_view placeholder, std::string_view value);

    // The key's text with its "%d" and "%s" replaced, in order, by the values (integers or texts), and "%%" by "%".
    // A translated text is never handed to printf or fmt: a slip in a language file must not crash the game.
    template <class... Values>
    static std::string format(std::string_view key, const Values&... values) {
        return fillIn(getStr(key), {toText(values)...});
    }
    // The same for a text that has been looked up already. A placeholder without a value stays as it is.
    static std::string fillIn(std::string_view text, std::initializer_list<std::string> values);
    // At most that many bytes of the text, never ending inside a UTF-8 character.
    static std::string truncate(std::string_view text, std::size_t maxBytes);

    static LanguageType getLanguage();
    static std::string getLanguageAsString();
    static LanguageType getLanguageFromDiskOrDefault();
    static void setLanguage(LanguageType language);
    static void loadIfNeeded();
    static void purgeExistingIfNeeded(LanguageType language);
    // The next lookup reads the choice and the file again.
    static void unload();

    // Picks the current language's value, for layouts that depend on the length of a text.
    static float size(float en, float fr, float es, float de, float it, float pt, float fi);
    // "flag_EN.png" becomes "flag_DE.png" for German.
    static std::string getImageNameWithLang(std::string_view name, LanguageType language);

    static void replaceAllInPlace(std::string& text, std::string_view from, std::string_view to);
    static std::string replaceAllReturn(std::string text, std::string_view from, std::string_view to);
    static void removeCharsInPlace(std::string& text, std::string_view piece);
    static void removeCharsInPlace(std::string& text, const std::vector<std::string>& pieces);
    // A separator at the very end opens no further piece.
    static std::vector<std::string> split(std::string_view text, char separator);
    static std::vector<std::string> split(std::string_view text, char separator, std::vector<std::string>& pieces);
    static std::string intToString(int value);
    static std::string floatToString(float value);
    static int stringToInteger(std::string_view text);

private:
    static std::string toText(long long value) { return std::to_string(value); }
    static std::string toText(std::string_view value) { return std::string(value); }
};

}  // namespace aiora
