#pragma once
// Authored content files: resources/content/<name>.json, read whole and parsed. A missing
// or unreadable file is logged with its path and yields nothing, so the caller keeps its
// built-in defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_value.h"

namespace vexo {

class Resources;

// Authored content is a few kilobytes a file (30 KB at most today); one beyond this is
// refused unread, since a value tree takes over a hundred times the text's size.
inline constexpr std::uintmax_t kMaxContentFileBytes = std::uintmax_t{1} << 20;

std::optional<JsonValue> loadContentFile(const Resources& resources, std::string_view name);

// The text of a content asset by path ("content/levels"); nothing, with a line that names
// the file and the cap, for one over kMaxContentFileBytes. A missing file is left to the
// caller to report.
std::optional<std::string> loadContentText(const Resources& resources, std::string_view assetPath);

} // namespace vexo
