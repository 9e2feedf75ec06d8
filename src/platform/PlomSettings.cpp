#include "platform/PlomSettings.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "platform/XMLDoc.h"

namespace aiora {

struct PlomSettingsVariables {
    std::string path;
    XMLDoc document;
    // False when a damaged file could not be moved out of the way: writing would destroy what is left of it.
    bool writable = true;
    std::uint64_t revision = 0;
    // The newest revision on disk, told by the writer's thread, which may outlive the store.
    std::shared_ptr<std::atomic<std::uint64_t>> written = std::make_shared<std::atomic<std::uint64_t>>(0);
    mutable std::mutex lock;
};

namespace {

// The entries move to a new document, because what the parser recovers need not be well-formed when written back.
XMLDoc salvage(const std::string& text) {
    XMLDoc salvaged;
    if (const auto remains = engine::XmlDocument::parse(text, engine::XmlDocument::Errors::Recover)) {
        for (const engine::XmlElement& entry : remains->root().children()) {
            const std::string key(entry.name());
            if (!salvaged.getValueForKey(key)) salvaged.setValueForKey(key, entry.text());
        }
    }
    return salvaged;
}

}  // namespace

std::unique_ptr<PlomSettings> PlomSettings::getSettings(const std::string& fileName, bool) {
    auto variables = std::make_unique<PlomSettingsVariables>();
    const std::string& path = variables->path = engine::writablePath() + fileName;
    // A second store of a file that the first is saving reads what the first has flushed.
    if (engine::Engine* engine = engine::Engine::current()) engine->writer.waitUntilWritten();

    const std::string text = engine::readFile(path).value_or("");
    if (auto document = engine::XmlDocument::parse(text)) {
        variables->document = XMLDoc(std::move(*document));
    } else if (isXMLFileExist(path)) {
        variables->document = salvage(text);
        variables->writable = engine::setAside(path);
        if (variables->writable) engine::writeFileAtomically(path, variables->document.toString());
    } else {
        createXMLFile(path);
    }
    return std::make_unique<PlomSettings>(std::move(variables));
}

bool PlomSettings::isXMLFileExist(const std::string& path) {
    return engine::fileExists(path);
}

bool PlomSettings::createXMLFile(const std::string& path) {
    return static_cast<bool>(engine::writeFileAtomically(path, XMLDoc().toString()));
}

PlomSettings::PlomSettings(std::unique_ptr<PlomSettingsVariables> variables) : variables_(std::move(variables)) {}

PlomSettings::~PlomSettings() {
    flush();
    if (engine::Engine* engine = engine::Engine::current()) engine->writer.waitUntilWritten();
}

std::string PlomSettings::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const std::lock_guard lock(variables_->lock);
    return variables_->document.getValueForKey(key).value_or(defaultValue);
}

void PlomSettings::setStringForKey(const std::string& key, const std::string& value) {
    const std::lock_guard lock(variables_->lock);
    if (variables_->document.getValueForKey(key) == value) return;
    variables_->document.setValueForKey(key, value);
    ++variables_->revision;
}

// Without an engine, as at the very end of a test, there is no writer to wait for.
void PlomSettings::flush() {
    const std::lock_guard lock(variables_->lock);
    if (!variables_->writable) return;
    std::string content = variables_->document.toString();
    const auto done = [written = variables_->written, revision = variables_->revision](engine::SaveResult saved) {
        std::uint64_t before = *written;
        while (saved && before < revision && !written->compare_exchange_weak(before, revision)) {
        }
    };
    if (engine::Engine* engine = engine::Engine::current()) {
        engine->writer.save(variables_->path, std::move(content), done);
    } else {
        done(engine::writeFileAtomically(variables_->path, content));
    }
}

std::uint64_t PlomSettings::revision() const {
    const std::lock_guard lock(variables_->lock);
    return variables_->revision;
}

bool PlomSettings::isOnDisk(std::uint64_t revision) const {
    return *variables_->written >= revision;
}

const std::string& PlomSettings::getXMLFilePath() const {
    return variables_->path;
}

}  // namespace aiora
