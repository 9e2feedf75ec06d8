/*
 * Turns a BMFont text description into a table of glyphs by character, a line height and the name
 * of the page's picture. The constructor only parses, line by line, and `load` judges whether the
 * result is usable. Usable fonts stay in a cache until the program ends and are shared between
 * callers.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// 0 when the key is absent or its value does not fit.
template <class Number>
Number valueOf(std::string_view line, std::string_view key) {
    Number value{};
    if (const auto at = line.find(key); at != std::string_view::npos) {
        // Reading stops at the first character that is no part of the number, so "width=" in
        // "width=12 height=9" gives 12.
        std::from_chars(line.data() + at + key.size(), line.data() + line.size(), value);
    }
    return value;
}

std::string_view parseImageFileName(std::string_view line) {
    // Without a quote, `npos + 1` wraps round to 0 and the whole line is kept.
    const std::string_view rest = line.substr(line.find('"') + 1);
    return rest.substr(0, rest.find('"'));
}

BitmapFont::Glyph parseCharacterDefinition(std::string_view line) {
    // The leading blanks make x and y match only at the start of a key.
    return {{valueOf<float>(line, " x="), valueOf<float>(line, " y="), valueOf<float>(line, "width="),
             valueOf<float>(line, "height=")},
            valueOf<std::int16_t>(line, "xoffset="),
            valueOf<std::int16_t>(line, "yoffset="),
            valueOf<std::int16_t>(line, "xadvance=")};
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    static std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> cache;
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    const auto description = readResource(file);
    if (!description) return nullptr;
    auto font = std::make_shared<const BitmapFont>(*description, file);
    // A damaged description names no page, and would be told as a picture without a name.
    if (font->pageFile_ == pathBeside(file, "") || font->glyphs_.empty()) {
        reportMissing(file);
        return nullptr;
    }
    return cache[std::string(file)] = std::move(font);
}

BitmapFont::BitmapFont(std::string_view description, std::string_view file) {
    while (!description.empty()) {
        const std::string_view line = description.substr(0, description.find('\n'));
        // The last line may lack a line feed, and then `line.size() + 1` would reach past the end.
        description.remove_prefix(std::min(description.size(), line.size() + 1));
        if (line.starts_with("common lineHeight")) {
            lineHeight_ = valueOf<int>(line, "lineHeight=");
        } else if (line.starts_with("page id")) {
            pageFile_ = pathBeside(file, parseImageFileName(line));
        } else if (line.starts_with("char") && !line.starts_with("chars c")) {
            // The "chars count=" line begins with "char" too, but has no "id=" and would be stored
            // as an empty glyph for character 0. A repeated id replaces the earlier glyph.
            glyphs_[valueOf<unsigned>(line, "id=")] = parseCharacterDefinition(line);
        }
    }
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

}  // namespace engine
