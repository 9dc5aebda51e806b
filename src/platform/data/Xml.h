#pragma once

#include "platform/runtime/Result.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace platform {

class XmlDocument;
struct XmlError;

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

// An element of a parsed document, valid as long as its document lives. A default-made element is
// absent: every query on it answers nothing.
class XmlElement {
  public:
    XmlElement() = default;

    explicit operator bool() const { return node_ != nullptr; }
    std::string_view name() const;

    std::optional<std::string_view> Attribute(std::string_view name) const;
    // Every attribute, in document order.
    std::vector<XmlAttribute> Attributes() const;

    // The child elements (text, comments and processing instructions left out), in document order;
    // with a name, only those of that name.
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;

    // The text of every descendant, markup removed, entities and CDATA sections decoded.
    std::string InnerText() const;

  private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
    pugi::xml_node_struct* node_ = nullptr;
};

// A parsed XML document. Document type declarations are read over and never expanded: no entity
// of the document's own reaches the text, and nothing outside the document is ever opened.
class XmlDocument {
  public:
    // The deepest nesting of elements ParseXml accepts (the document element is at depth 1).
    static constexpr int kMaxDepth = 256;

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The document element.
    XmlElement root() const;

  private:
    friend Result<XmlDocument, XmlError> ParseXml(std::string_view text);

    // The text as it stands in XML (or HTML) content or a quoted attribute: &, <, >, " and ' escaped.
    std::string XmlEscaped(std::string_view text);
    explicit XmlDocument(std::unique_ptr<pugi::xml_document> document);
    std::unique_ptr<pugi::xml_document> document_;
};

// A failed parse: why, and where (1-based line and column of the offending character).
struct XmlError {
    std::string message;
    int line = 0;
    int column = 0;
};

// Parses a whole document; one without a document element, or nested deeper than
// XmlDocument::kMaxDepth, is refused.
Result<XmlDocument, XmlError> ParseXml(std::string_view text);

// The text as it stands in XML (or HTML) content or a quoted attribute: &, <, >, " and ' escaped.
std::string XmlEscaped(std::string_view text);

}  // namespace platform
