#include "engine/storage/UserDefaults.h"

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
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = value;
}

void UserDefaults::flush() {
    if (!changed_) return;
    if (blocked_) {
        log::error("cannot save {}: an unreadable file is in the way", path_);
        noteSaveProblem(std::make_error_code(std::errc::file_exists));
        return;
    }
    changed_ = false;
    writer_.save(path_, serialise(), [this](SaveResult saved) { tellOutcome(saved.error); });
}

// On the writer's thread. The store waits for its writer before it goes, but the frame that learns of the outcome may
// come after that.
void UserDefaults::tellOutcome(std::error_code problem) {
    {
        const std::scoped_lock guard(outcome_->lock);
        outcome_->latest = problem;
    }
    Director::post([this, outcome = std::weak_ptr(outcome_)] {
        if (outcome.lock()) learnOutcome();
    });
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
    writer_.waitUntilWritten();
    learnOutcome();
    return !saveProblem_;
}

// Only the last save counts: one that went well after a failure has written everything since.
void UserDefaults::learnOutcome() {
    std::optional<std::error_code> latest;
    {
        const std::scoped_lock guard(outcome_->lock);
        latest = std::exchange(outcome_->latest, std::nullopt);
    }
    if (!latest) return;
    if (*latest) changed_ = true;
    noteSaveProblem(*latest);
}

void UserDefaults::noteSaveProblem(std::error_code problem) {
    if (std::exchange(saveProblem_, problem) != problem) notifications::post(kSaveProblemChanged);
}

}  // namespace engine
