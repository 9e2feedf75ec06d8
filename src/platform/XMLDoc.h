#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/storage/Xml.h"

namespace aiora {

// The content of a key/value file: under the root, one element for each key, in the order of their first use.
// Values are taken literally, never as markup.
class XMLDoc {
public:
    XMLDoc() : document_("plomSettingsRoot") {}
    explicit XMLDoc(engine::XmlDocument document) : document_(std::move(document)) {}

    std::optional<std::string> getValueForKey(const std::string& key) const {
        const auto entry = document_.root().child(key);
        return entry ? std::optional(entry->text()) : std::nullopt;
    }

    void setValueForKey(const std::string& key, const std::string& value) {
        auto entry = document_.root().child(key);
        if (!entry) entry = document_.root().appendChild(key);
        entry->setText(value);
    }

    std::string toString() const { return document_.toString(engine::XmlDocument::Layout::OneLine); }

private:
    engine::XmlDocument document_;
};

}  // namespace aiora
