#include "platform/PlomSettings.h"

#include <mutex>
#include <utility>

#include "engine/storage/Files.h"
#include "platform/XMLDoc.h"

namespace aiora {

struct PlomSettingsVariables {
    std::string path;
    XMLDoc document;
    // False when a damaged file could not be moved out of the way: writing would destroy what is left of it.
    bool writable = true;
    std::mutex lock;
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
}

std::string PlomSettings::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const std::lock_guard lock(variables_->lock);
    return variables_->document.getValueForKey(key).value_or(defaultValue);
}

void PlomSettings::setStringForKey(const std::string& key, const std::string& value) {
    const std::lock_guard lock(variables_->lock);
    variables_->document.setValueForKey(key, value);
}

void PlomSettings::flush() {
    const std::lock_guard lock(variables_->lock);
    if (variables_->writable) engine::writeFileAtomically(variables_->path, variables_->document.toString());
}

const std::string& PlomSettings::getXMLFilePath() const {
    return variables_->path;
}

}  // namespace aiora
