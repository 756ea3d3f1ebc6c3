#pragma once
// Version-document text through the XML reader and the content updater's version reading,
// then a walk over every node and attribute that came out. The version read must agree
// with the entry the parsed document shows. An input may hold several documents
// (document_sequence.h), read in turn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "data/content_updater_version.h"
#include "document_sequence.h"
#include "platform/base/log.h"
#include "platform/xml/xml_document.h"

namespace vexo::fuzz::xml_version {

namespace {

// Bounds the walk so a wide or deep document costs time in the reader, not in the target.
struct WalkBudget {
    int nodesLeft = 4096;
};

void walk(const vexo::XmlNode& node, int depth, WalkBudget& budget) {
    if (!node || depth > 64 || --budget.nodesLeft < 0)
        return;
    const std::string name = node.name();
    (void)node.isElement();
    (void)node.isText();
    (void)node.text();
    (void)node.asInt();
    (void)node.attribute(name);
    for (const char* attribute : {"file", "build", "lang", "number", ""})
        (void)node.attribute(attribute);
    (void)node.child(name);
    (void)node.children(name);
    (void)node.find(name + "/" + name);
    if (depth < 4)
        (void)node.innerText();

    for (vexo::XmlNode child = node.firstChild(); child; child = child.nextSibling()) {
        walk(child, depth + 1, budget);
        if (budget.nodesLeft < 0)
            return;
    }
    for (const vexo::XmlNode& element : node.children())
        if (!element.isElement())
            std::abort();
    (void)node.lastChild();
}

void readDocument(std::string_view text) {
    const vexo::XmlDocument document = vexo::XmlDocument::parse(text);
    const std::optional<vexo::ContentVersion> version = vexo::readContentVersion(text);

    if (!document.ok()) {
        if (version || document.error().empty() || document.root() || document.firstChild())
            std::abort();
        return;
    }
    const vexo::XmlNode entry = document.lastChild().firstChild();
    if (version.has_value() != static_cast<bool>(entry))
        std::abort();
    if (version && (version->text != entry.innerText() || version->number != entry.asInt()))
        std::abort();

    WalkBudget budget;
    for (vexo::XmlNode top = document.firstChild(); top; top = top.nextSibling())
        walk(top, 0, budget);
    const vexo::XmlNode root = document.root();
    (void)document.find(root.name() + "/number");
    (void)document.find("version/number").asInt();
}

} // namespace

// One input, as the fuzzer and the seed corpus test feed it; aborts on a finding.
inline int runInput(const uint8_t* data, size_t size) {
    vexo::Log log;
    log.setKeepLines(false);
    forEachDocument(data, size, readDocument);
    return 0;
}

} // namespace vexo::fuzz::xml_version
