/*
 * Wraps libxml2's tree in small types: a document owns the tree and frees it, while elements are
 * bare pointers into it. Reading goes through `parse`, which hands back a document only if it has
 * a root and no document type. Writing starts from a new document, adds elements below its root
 * and ends in `toString`. Texts that the library allocates are copied and freed at once, and texts
 * and attribute values going in are first stripped of what XML cannot hold.
 */
#include "engine/storage/Xml.h"

#include <libxml/chvalid.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

const xmlChar* toXml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes ownership of a text that the library allocated, so callers must not use the pointer
// afterwards. Null gives an empty string.
std::string takeText(xmlChar* text) {
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

// The library must be started once before several threads use it.
void startLibrary() {
    // The initialiser of a local static runs once, even when several threads arrive together.
    [[maybe_unused]] static const bool started = (xmlInitParser(), true);
}

// While it lives, the parser's errors on this thread come to it, and it keeps the first; those that follow only echo
// it. Told not to print them, the parser would otherwise drop them all.
class FirstError {
public:
    // The handler in force is remembered before the body replaces it. With nowhere to keep an
    // error, nothing is installed and nothing is restored.
    explicit FirstError(XmlError* kept)
        : kept_(kept), previous_(xmlStructuredError), context_(xmlStructuredErrorContext) {
        if (kept_) xmlSetStructuredErrorFunc(this, &FirstError::take);
    }
    // The library holds this object's address as its context, and a copy would restore the old
    // handler a second time.
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;
    ~FirstError() {
        if (kept_) xmlSetStructuredErrorFunc(context_, previous_);
    }

private:
    static void take(void* self, xmlErrorPtr error) {
        XmlError* kept = static_cast<FirstError*>(self)->kept_;
        if (kept->line > 0 || !error) return;
        kept->line = std::max(error->line, 1);
        kept->column = std::max(error->int2, 1);
        kept->message = error->message ? error->message : "";
        while (!kept->message.empty() && kept->message.back() == '\n') kept->message.pop_back();
    }

    XmlError* kept_;
    xmlStructuredErrorFunc previous_;
    void* context_;
};

// The bytes that UTF-8 needs: 0x7F takes one, 0x80 two, 0x800 three and 0x10000 four.
int shortestEncoding(int character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}  // namespace

std::string withoutNonXmlCharacters(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        int length = static_cast<int>(std::min<std::size_t>(text.size(), 4));
        // `length` goes in as the bytes at hand and comes back as the bytes used. A byte that can
        // only continue a character is turned away before decoding, since none can begin with it.
        const int character = continuesUtf8Character(text.front()) ? -1 : xmlGetUTF8Char(toXml(text.data()), &length);
        if (character < 0) {
            // Only the bad byte is dropped, so the walk still advances and resumes at the next
            // one: "a\xFFb" becomes "ab".
            length = 1;
        } else if (xmlIsCharQ(character) && length == shortestEncoding(character)) {
            // An overlong form, such as C1 81 for "A", does not get here: it spends two bytes
            // where one would do.
            kept += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return kept;
}

// The view points into the tree, so it must not outlive the document.
std::string_view XmlElement::name() const {
    return reinterpret_cast<const char*>(node_->name);
}

// Gathers the text of all descendants too, not just of the element itself.
std::string XmlElement::text() const {
    return takeText(xmlNodeGetContent(node_));
}

std::optional<std::string> XmlElement::attribute(const char* name) const {
    xmlChar* value = xmlGetProp(node_, toXml(name));
    // Null means that the attribute is absent; one that is present but empty gives an empty
    // string.
    return value ? std::optional(takeText(value)) : std::nullopt;
}

std::optional<std::string> XmlElement::firstAttribute() const {
    if (!node_->properties) return {};
    return takeText(xmlNodeListGetString(node_->doc, node_->properties->children, 1));
}

float XmlElement::number(const char* attribute, float fallback) const {
    const std::string text = this->attribute(attribute).value_or("");
    // On failure `from_chars` leaves `fallback` as it was, so it serves as the result either way:
    // "12px" gives 12, while "" and "+3" give the fallback.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> elements;
    for (xmlNode* node = xmlFirstElementChild(node_); node; node = xmlNextElementSibling(node)) {
        elements.emplace_back(node);
    }
    return elements;
}

std::optional<XmlElement> XmlElement::child(std::string_view name) const {
    for (const XmlElement& element : children()) {
        if (element.name() == name) return element;
    }
    return {};
}

void XmlElement::setText(std::string_view text) {
    xmlNodeSetContent(node_, nullptr);
    // Added as a text node because `xmlNodeSetContent` would read entity references in its
    // argument. Here "a & b" is kept literally and escaped on output.
    xmlAddChild(node_, xmlNewDocText(node_->doc, toXml(withoutNonXmlCharacters(text).c_str())));
}

void XmlElement::setAttribute(const char* name, std::string_view value) {
    xmlSetProp(node_, toXml(name), toXml(withoutNonXmlCharacters(value).c_str()));
}

XmlElement XmlElement::appendChild(const std::string& name) {
    return XmlElement(xmlNewChild(node_, nullptr, toXml(name.c_str()), nullptr));
}

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, Errors errors, XmlError* firstError) {
    startLibrary();
    const FirstError keeper(firstError);
    const bool recover = errors == Errors::Recover;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | (recover ? XML_PARSE_RECOVER : 0);
    // What a damaged file says of its own encoding is not to be trusted either.
    const char* encoding = recover ? "utf-8" : nullptr;
    XmlDocument parsed(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, encoding, options));
    const xmlDoc* document = parsed.document_.get();
    // Recovery may build a tree without a root, so a document alone proves nothing. After this
    // check `root` can count on an element.
    if (!document || document->intSubset || !xmlDocGetRootElement(document)) return {};
    return parsed;
}

XmlDocument::XmlDocument(const std::string& rootName) {
    startLibrary();
    document_.reset(xmlNewDoc(toXml("1.0")));
    xmlDocSetRootElement(document_.get(), xmlNewDocNode(document_.get(), nullptr, toXml(rootName.c_str()), nullptr));
}

XmlElement XmlDocument::root() const {
    return XmlElement(xmlDocGetRootElement(document_.get()));
}

// Comments and processing instructions are children of the document as well, so the first child is
// the root only if none precedes it.
bool XmlDocument::beginsWithRoot() const {
    return document_->children == xmlDocGetRootElement(document_.get());
}

std::string XmlDocument::toString(Layout layout) const {
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpFormatMemoryEnc(document_.get(), &text, &length, "utf-8", layout == Layout::Indented);
    return takeText(text);
}

void XmlDocument::Free::operator()(_xmlDoc* document) const {
    xmlFreeDoc(document);
}

}  // namespace engine
