#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;   // NOLINT(bugprone-reserved-identifier): the library's own name
struct _xmlNode;  // NOLINT(bugprone-reserved-identifier): likewise

namespace engine {

// An element of an XmlDocument, valid for as long as the document is.
class XmlElement {
public:
    explicit XmlElement(_xmlNode* node) : node_(node) {}

    std::string_view name() const;
    std::string text() const;
    std::optional<std::string> attribute(const char* name) const;
    // The value of the first one, whatever its name.
    std::optional<std::string> firstAttribute() const;
    float number(const char* attribute, float fallback = 0) const;
    std::vector<XmlElement> children() const;
    // The first of that name.
    std::optional<XmlElement> child(std::string_view name) const;

    // Texts are taken literally, less the characters that XML cannot hold.
    void setText(std::string_view text);
    void setAttribute(const char* name, std::string_view value);
    XmlElement appendChild(const std::string& name);

private:
    _xmlNode* node_;
};

// Where a text first stops being XML, as the parser counts: lines from 1, and characters within the line from 1.
struct XmlError {
    int line = 0;
    int column = 0;
    std::string message;
};

// A document with a root element, whose texts are UTF-8 whatever encoding its file declares.
// Reading never loads an external entity, and refuses a document type.
class XmlDocument {
public:
    enum class Errors { Refuse, Recover };
    enum class Layout { Indented, OneLine };

    // A text that is not XML gives nothing, and its first error when asked for.
    static std::optional<XmlDocument> parse(std::string_view text, Errors errors = Errors::Refuse,
                                            XmlError* firstError = nullptr);
    explicit XmlDocument(const std::string& rootName);

    XmlElement root() const;
    // False when a comment or a processing instruction stands before it.
    bool beginsWithRoot() const;
    std::string toString(Layout layout = Layout::Indented) const;

private:
    struct Free {
        void operator()(_xmlDoc* document) const;
    };

    explicit XmlDocument(_xmlDoc* document) : document_(document) {}

    std::unique_ptr<_xmlDoc, Free> document_;
};

// The text less its control characters and whatever is not UTF-8: what it reads back as from a document.
std::string withoutNonXmlCharacters(std::string_view text);

}  // namespace engine
