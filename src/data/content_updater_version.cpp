/*
 * Parses a version document and returns its entry both as text and, where it converts, as a
 * number.
 */
#include "data/content_updater_version.h"

#include "platform/base/log.h"
#include "platform/xml/xml_document.h"

namespace vexo {

std::optional<ContentVersion> readContentVersion(std::string_view xml) {
    const XmlDocument document = XmlDocument::parse(xml);
    if (!document.ok())
        return std::nullopt; // the parser has logged why
    const XmlNode entry = document.lastChild().firstChild();
    if (!entry) {
        Debug::logWarning("StartUp :: version document has no version entry");
        return std::nullopt;
    }
    ContentVersion version{entry.innerText(), entry.asInt()};
    // Still returned, so callers must test number before using it: an entry "abc" gives that text
    // and no number.
    if (!version.number)
        Debug::logWarning("StartUp :: version entry \"" + version.text + "\" is not a whole number");
    return version;
}

} // namespace vexo
