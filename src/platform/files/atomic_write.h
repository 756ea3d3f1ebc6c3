#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace vexo {

// Writes `bytes` to a temporary file beside `target`, flushes it to disk and renames it
// over `target`, so a reader sees the old file or the new one, never a part. The folder
// must exist.
Status writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// True for the names of the temporary files writeFileAtomically leaves while it works
// (or after a crash).
bool isTemporaryFileName(std::string_view name);

} // namespace vexo
