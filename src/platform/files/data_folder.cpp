/*
 * Picks the per-user data folder by testing two environment values in order and taking the first
 * that is an absolute path; the choice itself works on passed values and does not read the
 * environment.
 */
#include "platform/files/data_folder.h"

#include "platform/base/log.h"

#include <cstdlib>

namespace vexo {

namespace {
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which a string_view must not be built from; the
    // empty view becomes an empty path, which is not absolute.
    return value ? std::string_view(value) : std::string_view();
}
} // namespace

std::optional<std::filesystem::path> dataFolderFrom(std::string_view xdgDataHome, std::string_view home) {
    // Relative values are ignored, as the XDG base directory rules ask.
    const std::filesystem::path xdg(xdgDataHome);
    if (xdg.is_absolute())
        return xdg / "vexo";
    const std::filesystem::path homePath(home);
    if (homePath.is_absolute())
        return homePath / ".local" / "share" / "vexo";
    Debug::logError("DataFiles :: no data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
    return std::nullopt;
}

std::optional<std::filesystem::path> defaultDataFolder() {
    return dataFolderFrom(environment("XDG_DATA_HOME"), environment("HOME"));
}

} // namespace vexo
