#include "platform/data/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace platform {

namespace {

pugi::xml_node Node(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}

// The next node of a walk through `top`'s descendants in document order; null after the last.
pugi::xml_node NextInside(pugi::xml_node node, pugi::xml_node top, int& depth) {
    if (node.first_child()) {
        ++depth;
        return node.first_child();
    }
    while (node != top) {
        if (node.next_sibling()) return node.next_sibling();
        node = node.parent();
        --depth;
    }
    return {};
}

// The first element nested deeper than the limit, or null.
pugi::xml_node TooDeep(const pugi::xml_document& document) {
    int depth = 0;
    for (pugi::xml_node node = NextInside(document, document, depth); node;
         node = NextInside(node, document, depth)) {
        if (node.type() == pugi::node_element && depth > XmlDocument::kMaxDepth) return node;
    }
    return {};
}

XmlError ErrorAt(std::string_view text, std::ptrdiff_t offset, std::string message) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    const auto lineStart = std::find(std::make_reverse_iterator(end), text.rend(), '\n').base();
    return {std::move(message), static_cast<int>(std::count(text.begin(), end, '\n')) + 1,
            static_cast<int>(end - lineStart) + 1};
}

}  // namespace

std::string_view XmlElement::name() const {
    return node_ ? Node(node_).name() : std::string_view();
}

std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    for (pugi::xml_attribute attribute : Node(node_).attributes()) {
        if (name == attribute.name()) return std::string_view(attribute.value());
    }
    return std::nullopt;
}

std::vector<XmlAttribute> XmlElement::Attributes() const {
    std::vector<XmlAttribute> attributes;
    if (!node_) return attributes;
    for (pugi::xml_attribute attribute : Node(node_).attributes())
        attributes.push_back({attribute.name(), attribute.value()});
    return attributes;
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    if (!node_) return children;
    for (pugi::xml_node child : Node(node_).children()) {
        if (child.type() == pugi::node_element) children.push_back(XmlElement(child.internal_object()));
    }
    return children;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> children = Children();
    std::erase_if(children, [name](const XmlElement& child) { return child.name() != name; });
    return children;
}

std::string XmlElement::InnerText() const {
    std::string text;
    if (!node_) return text;
    const pugi::xml_node top = Node(node_);
    int depth = 0;
    for (pugi::xml_node node = NextInside(top, top, depth); node; node = NextInside(node, top, depth)) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    }
    return text;
}

XmlDocument::XmlDocument(std::unique_ptr<pugi::xml_document> document) : document_(std::move(document)) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() const {
    return XmlElement(document_->document_element().internal_object());
}

Result<XmlDocument, XmlError> ParseXml(std::string_view text) {
    auto document = std::make_unique<pugi::xml_document>();
    // The default options without the document type: its declaration is skipped, never interpreted.
    const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
    const pugi::xml_parse_result parsed =
        document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed) return ErrorAt(text, parsed.offset, parsed.description());
    if (const pugi::xml_node deep = TooDeep(*document)) {
        // The element's offset is that of its name, right after its "<".
        return ErrorAt(text, deep.offset_debug() - 1,
                       "nested deeper than " + std::to_string(XmlDocument::kMaxDepth) + " levels");
    }
    return XmlDocument(std::move(document));
}

std::string XmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace platform
