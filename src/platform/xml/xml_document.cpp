/*
 * Wraps pugixml so that a caller gets either a checked document or an error text. Nodes handed out
 * share ownership of the document, so they may outlive the XmlDocument they came from.
 */
#include "platform/xml/xml_document.h"

#include "platform/base/log.h"

#include <pugixml.hpp>

namespace vexo {

XmlDocument XmlDocument::parse(std::string_view text) {
    XmlDocument result;
    auto document = std::make_shared<pugi::xml_document>();
    // load_buffer parses a copy of its own, so `text` need not outlive this call.
    const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) {
        result.m_error = "XML parse error at offset " + std::to_string(parsed.offset) + ": " + parsed.description();
        Debug::logWarning("Xml :: " + result.m_error);
        return result;
    }
    // A well-formed document is one element; pugixml also takes several side by side.
    int topLevel = 0;
    for (pugi::xml_node node = document->first_child(); node; node = node.next_sibling())
        ++topLevel;
    // Two elements side by side count as 2 and are refused, though pugixml parsed them.
    if (topLevel != 1 || document->first_child().type() != pugi::node_element) {
        result.m_error = "XML document has " + std::to_string(topLevel) + " top-level nodes, not one element";
        Debug::logWarning("Xml :: " + result.m_error);
        return result;
    }
    // Set only once both checks have passed, because ok() tests nothing but this pointer.
    result.m_document = std::move(document);
    result.m_error.clear();
    return result;
}

XmlNode XmlDocument::top() const {
    // The document itself serves as a node here, so searches from it begin with the root element's
    // name.
    return m_document ? XmlNode(m_document, m_document->internal_object()) : XmlNode();
}

XmlNode XmlDocument::root() const {
    return m_document ? XmlNode(m_document, m_document->document_element().internal_object()) : XmlNode();
}

XmlNode XmlDocument::firstChild() const { return top().firstChild(); }

XmlNode XmlDocument::lastChild() const { return top().lastChild(); }

XmlNode XmlDocument::find(std::string_view path) const { return top().find(path); }

} // namespace vexo
