/*
 * Loads authored JSON in two steps, a size-capped read of the text and then the parse, turning
 * each failure into an empty result.
 */
#include "platform/json/content_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "platform/json/json_reader.h"

namespace vexo {

std::optional<std::string> loadContentText(const Resources& resources, std::string_view assetPath) {
    const std::filesystem::path file = resources.locate(assetPath);
    if (file.empty())
        return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The cap itself is still accepted: 1048576 bytes are read, 1048577 are not. When the size
    // cannot be found, the error code keeps file_size from throwing and the decision is left to
    // loadText.
    if (!ec && size > kMaxContentFileBytes) {
        Debug::logWarning("Content: " + file.string() + " is " + std::to_string(size) + " bytes, over the cap of " +
                          std::to_string(kMaxContentFileBytes) + " bytes for a content file; it is not read");
        return std::nullopt;
    }
    return resources.loadText(assetPath);
}

std::optional<JsonValue> loadContentFile(const Resources& resources, std::string_view name) {
    const std::string path = "content/" + std::string(name) + ".json";
    std::optional<std::string> text = loadContentText(resources, path);
    // A file over the cap logs twice, once with its size and once here.
    if (!text) {
        Debug::logWarning("Content: " + path + " is missing, unreadable or too large");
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
