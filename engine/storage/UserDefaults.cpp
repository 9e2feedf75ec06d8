#include "engine/storage/UserDefaults.h"

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"

namespace engine {
namespace {

constexpr const char* kRoot = "defaults";
constexpr const char* kEntry = "value";
constexpr const char* kKey = "key";

}  // namespace

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
    damaged_ = fileExists(path_) && !load();
    blocked_ = damaged_ && !setAside(path_);
}

bool UserDefaults::load() {
    const auto document = XmlDocument::parse(readFile(path_).value_or(""));
    if (!document || document->root().name() != kRoot) return false;
    for (const XmlElement& entry : document->root().children()) {
        if (const auto key = entry.attribute(kKey)) values_[*key] = entry.text();
    }
    return true;
}

int UserDefaults::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    return text == "true" || (text != "false" && fallback);
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void UserDefaults::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void UserDefaults::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = value;
}

bool UserDefaults::flush() {
    if (!changed_) return true;
    if (blocked_) {
        log::error("cannot save {}: an unreadable file is in the way", path_);
        return noteSaveProblem(std::make_error_code(std::errc::file_exists));
    }
    const XmlDocument document(kRoot);
    for (const auto& [key, value] : values_) {
        XmlElement entry = document.root().appendChild(kEntry);
        entry.setAttribute(kKey, key);
        entry.setText(value);
    }
    const SaveResult saved = writeFileAtomically(path_, document.toString());
    changed_ = !saved;
    return noteSaveProblem(saved.error);
}

// Answers whether the save went well.
bool UserDefaults::noteSaveProblem(std::error_code problem) {
    if (std::exchange(saveProblem_, problem) != problem) notifications::post(kSaveProblemChanged);
    return !problem;
}

}  // namespace engine
