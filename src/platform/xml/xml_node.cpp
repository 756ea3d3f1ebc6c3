/*
 * Reads pugixml nodes through XmlNode, which pairs a raw node pointer with shared ownership of its
 * document. A null pugixml node answers reads with null or empty results, so methods wrap m_node
 * without checking it first. Navigation goes through related, so the nodes found hold the same
 * document. asInt builds on innerText, and find on child.
 */
#include "platform/xml/xml_node.h"

#include <pugixml.hpp>

#include <charconv>

namespace vexo {

namespace {

bool isTextNode(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

XmlNode::XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
    : m_document(std::move(document)), m_node(node) {}

// A null pointer becomes a wholly empty XmlNode without a document, so a failed look-up keeps
// nothing alive.
XmlNode XmlNode::related(pugi::xml_node_struct* node) const { return node ? XmlNode(m_document, node) : XmlNode(); }

bool XmlNode::isElement() const { return pugi::xml_node(m_node).type() == pugi::node_element; }

bool XmlNode::isText() const { return isTextNode(pugi::xml_node(m_node)); }

std::string XmlNode::name() const { return isElement() ? pugi::xml_node(m_node).name() : std::string(); }

// For an element holding "x", then a child element with "y", then "z", this gives "x", while
// innerText gives "xyz".
std::string XmlNode::text() const {
    const pugi::xml_node node(m_node);
    return isTextNode(node) ? node.value() : node.child_value();
}

std::string XmlNode::innerText() const {
    std::string out;
    const pugi::xml_node top(m_node);
    if (!top)
        return out;
    // Walks the subtree without recursion, so a deeply nested document cannot exhaust the stack.
    pugi::xml_node node = top;
    // Each round takes the node's own text, then goes down to its first child or, without one, on
    // to the next node in document order.
    for (;;) {
        if (isTextNode(node))
            out += node.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling. Stopping at top keeps the walk
        // inside the subtree, since top may have siblings of its own.
        while (node != top && !node.next_sibling())
            node = node.parent();
        if (node == top)
            return out;
        node = node.next_sibling();
    }
}

std::optional<int> XmlNode::asInt() const {
    const std::string text = innerText();
    std::string_view digits = trimmed(text);
    // std::from_chars takes a minus but no plus, so the plus is dropped here. Without the second
    // check "+-5" would read as -5.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-'))
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Comparing end refuses trailing characters, so "12a" gives nothing; a number too large for
    // int sets error and gives nothing either.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
    if (!isElement())
        return std::nullopt;
    for (const pugi::xml_attribute& attribute : pugi::xml_node(m_node).attributes()) {
        if (name == attribute.name())
            return std::string(attribute.value());
    }
    // Sets a missing attribute apart from one present with an empty value.
    return std::nullopt;
}

XmlNode XmlNode::firstChild() const { return related(pugi::xml_node(m_node).first_child().internal_object()); }

XmlNode XmlNode::lastChild() const { return related(pugi::xml_node(m_node).last_child().internal_object()); }

XmlNode XmlNode::nextSibling() const { return related(pugi::xml_node(m_node).next_sibling().internal_object()); }

XmlNode XmlNode::child(std::string_view name) const {
    for (const pugi::xml_node& node : pugi::xml_node(m_node).children()) {
        if (node.type() == pugi::node_element && name == node.name())
            return related(node.internal_object());
    }
    return {};
}

std::vector<XmlNode> XmlNode::children() const {
    std::vector<XmlNode> out;
    for (const pugi::xml_node& node : pugi::xml_node(m_node).children()) {
        if (node.type() == pugi::node_element)
            out.push_back(related(node.internal_object()));
    }
    return out;
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> out = children();
    std::erase_if(out, [name](const XmlNode& node) { return name != pugi::xml_node(node.m_node).name(); });
    return out;
}

// "items/item" takes "items" in the first round and leaves "item", which has no slash and is taken
// whole. A step without a match empties node and ends the loop; an empty step, as in "a//b",
// matches no element.
XmlNode XmlNode::find(std::string_view path) const {
    XmlNode node = *this;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        node = node.child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

} // namespace vexo
