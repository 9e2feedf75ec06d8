#include "engine/storage/UserDefaults.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveWriter.h"
#include "engine/storage/Xml.h"

namespace engine {
namespace {

constexpr const char* kRoot = "defaults";
constexpr const char* kEntry = "value";
constexpr const char* kKey = "key";

}  // namespace

UserDefaults::UserDefaults(std::string path, SaveWriter& writer) : path_(std::move(path)), writer_(writer) {
    damaged_ = fileExists(path_) && !load();
    blocked_ = damaged_ && !setAside(path_);
}

UserDefaults::~UserDefaults() {
    writer_.waitUntilWritten();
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
    if (!isNew && entry->second == value) return;
    changed_ = true;
    ++revision_;
    entry->second = value;
}

void UserDefaults::flush() {
    if (!changed_) return;
    if (blocked_) {
        log::error("cannot save {}: an unreadable file is in the way", path_);
        noteBlocked();
        return;
    }
    changed_ = false;
    // On the writer's thread, which may outlive the store when the disk hangs; the frame that learns of the outcome
    // may come after the store has gone.
    writer_.save(path_, serialise(), [outcome = outcome_, revision = revision_, this](SaveResult saved) {
        {
            const std::scoped_lock guard(outcome->lock);
            if (saved) outcome->written = std::max(outcome->written, revision);
            outcome->failed = outcome->failed || !saved;
        }
        Director::post([this, weak = std::weak_ptr(outcome)] {
            if (weak.lock()) learnOutcome();
        });
    });
}

bool UserDefaults::isOnDisk(std::uint64_t revision) const {
    const std::scoped_lock guard(outcome_->lock);
    return outcome_->written >= revision;
}

std::error_code UserDefaults::saveProblem() const {
    return toldBlocked_ ? std::make_error_code(std::errc::file_exists) : writer_.problem();
}

std::string UserDefaults::serialise() const {
    const XmlDocument document(kRoot);
    for (const auto& [key, value] : values_) {
        XmlElement entry = document.root().appendChild(kEntry);
        entry.setAttribute(kKey, key);
        entry.setText(value);
    }
    return document.toString();
}

bool UserDefaults::waitUntilWritten() {
    const bool finished = writer_.waitUntilWritten();
    learnOutcome();
    return finished && !toldBlocked_ && !writer_.problemOf(path_);
}

// A failed save leaves what it carried to be flushed again; the writer tries it again meanwhile.
void UserDefaults::learnOutcome() {
    const std::scoped_lock guard(outcome_->lock);
    if (std::exchange(outcome_->failed, false)) changed_ = true;
}

void UserDefaults::noteBlocked() {
    if (!std::exchange(toldBlocked_, true)) notifications::post(kSaveProblemChanged);
}

}  // namespace engine
