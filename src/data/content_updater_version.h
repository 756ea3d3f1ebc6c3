#pragma once
// The version documents of the content updater: XML whose last top-level node's first
// child holds the version as decimal text, e.g. <version><number>3</number></version>.
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

struct ContentVersion {
    // The version entry as written.
    std::string text;
    // Nothing when the entry is not a decimal whole number.
    std::optional<int> number;
};

// Nothing when the text is not XML or has no version entry (the reason is logged).
std::optional<ContentVersion> readContentVersion(std::string_view xml);

} // namespace vexo
