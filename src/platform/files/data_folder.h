#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace vexo {

// The per-user data folder: $XDG_DATA_HOME/vexo, or $HOME/.local/share/vexo when that is
// unset, empty or relative. Nothing when neither gives an absolute path (logged).
std::optional<std::filesystem::path> defaultDataFolder();

// The same rule over given values (an empty view stands for an unset variable).
std::optional<std::filesystem::path> dataFolderFrom(std::string_view xdgDataHome, std::string_view home);

} // namespace vexo
