#pragma once
// A read-only view of one node of a parsed XML document: an element or a run of text.
// A node keeps its document alive. An empty node, what a failed look-up gives, answers
// every read with an empty value, so chains like doc.root().child("a").text() need no
// checks between the steps.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace vexo {

class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return m_node != nullptr; }
    // The same node of the same document.
    friend bool operator==(const XmlNode& a, const XmlNode& b) { return a.m_node == b.m_node; }
    bool isElement() const;
    // Character data, CDATA included.
    bool isText() const;

    // The element's name; empty for text.
    std::string name() const;
    // An element's first run of direct text, or a text node's own text.
    std::string text() const;
    // All the text below this node in document order, as one string.
    std::string innerText() const;
    // innerText as a decimal int, spaces around it allowed; nothing when it is not one.
    std::optional<int> asInt() const;
    std::optional<std::string> attribute(std::string_view name) const;

    // Child and sibling nodes of any kind.
    XmlNode firstChild() const;
    XmlNode lastChild() const;
    XmlNode nextSibling() const;
    // The first child element of that name.
    XmlNode child(std::string_view name) const;
    // Child elements, all of them or those of one name.
    std::vector<XmlNode> children() const;
    std::vector<XmlNode> children(std::string_view name) const;
    // Follows child element names separated by "/" ("items/item"); this node for "".
    XmlNode find(std::string_view path) const;

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node);
    XmlNode related(pugi::xml_node_struct* node) const;

    std::shared_ptr<const pugi::xml_document> m_document;
    pugi::xml_node_struct* m_node = nullptr; // owned by m_document
};

} // namespace vexo
