#pragma once
// Files in the persistent data folder. Every path is relative to the folder, written with
// "/" between names, and must stay inside it: absolute paths, "." and ".." parts, empty
// parts and links that lead out are refused. Failures log a line and return a value the
// caller has to look at; a write's Status says which file failed and why. Nothing throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace vexo {

class DataFiles {
public:
    // The folder need not exist yet; writing a file makes it and any parents.
    explicit DataFiles(std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }

    // The full path of `relative`, or nothing (logged) when it is refused.
    std::optional<std::filesystem::path> resolve(std::string_view relative) const;

    // True when `relative` is a regular file.
    bool exists(std::string_view relative) const;
    std::optional<std::string> readText(std::string_view relative) const;
    // Replaces the file atomically (temporary file, fsync, rename), making parent folders.
    Status writeText(std::string_view relative, std::string_view text);
    // Ok when the file is gone afterwards, including when it was never there.
    Status remove(std::string_view relative);
    // The names of the regular files directly in `folder` (the data folder itself when
    // empty), sorted; an empty list when the folder does not exist.
    std::optional<std::vector<std::string>> list(std::string_view folder = {}) const;

private:
    std::optional<std::filesystem::path> resolveFolder(std::string_view folder) const;

    std::filesystem::path m_root;
};

} // namespace vexo
