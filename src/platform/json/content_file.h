#pragma once
// Authored content files: resources/content/<name>.json, read whole and parsed. A missing
// or unreadable file is logged with its path and yields nothing, so the caller keeps its
// built-in defaults.
#include <optional>
#include <string_view>

#include "platform/json/json_value.h"

namespace vexo {

class Resources;

std::optional<JsonValue> loadContentFile(const Resources& resources, std::string_view name);

} // namespace vexo
