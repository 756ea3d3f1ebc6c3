#include "platform/json/content_file.h"

#include <string>

#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "platform/json/json_reader.h"

namespace vexo {

std::optional<JsonValue> loadContentFile(const Resources& resources, std::string_view name) {
    const std::string path = "content/" + std::string(name) + ".json";
    std::optional<std::string> text = resources.loadText(path);
    if (!text) {
        Debug::logWarning("Content: " + path + " is missing or unreadable");
        return std::nullopt;
    }
    JsonParseResult parsed = parseJson(*text);
    if (!parsed.ok()) {
        Debug::logWarning("Content: " + path + " is not JSON (" + parsed.error() + ")");
        return std::nullopt;
    }
    return std::move(parsed).value();
}

} // namespace vexo
