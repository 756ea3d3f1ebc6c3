#pragma once
// A parsed XML document, read through XmlNode. Parsing never throws: on failure ok() is
// false, error() says what and where, a line is logged, and every node is empty. A
// document is one element; text with several top-level elements, or none, is refused.
// Comments, processing instructions and the declaration are not kept as nodes.
#include "platform/xml/xml_node.h"

#include <memory>
#include <string>
#include <string_view>

namespace vexo {

class XmlDocument {
public:
    // No document: not ok, every node empty.
    XmlDocument() = default;
    [[nodiscard]] static XmlDocument parse(std::string_view text);

    bool ok() const { return m_document != nullptr; }
    const std::string& error() const { return m_error; }

    // The document element.
    XmlNode root() const;
    // The top-level nodes.
    XmlNode firstChild() const;
    XmlNode lastChild() const;
    // A path from the top level, starting with the document element's name ("version/number").
    XmlNode find(std::string_view path) const;

private:
    XmlNode top() const;

    std::shared_ptr<const pugi::xml_document> m_document;
    std::string m_error = "no document";
};

} // namespace vexo
