#pragma once
// Moving a damaged store out of the way, keeping it for inspection.
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/base/result.h"

namespace vexo {

// "<file>.broken-<UTC yyyymmddThhmmss>", with "-2", "-3", ... appended while that name or
// one of its side files is taken.
std::filesystem::path brokenFileName(const std::filesystem::path& file,
                                     std::chrono::system_clock::time_point now);

// Where the file went, or why it could not be moved.
using MoveAsideResult = Result<std::filesystem::path>;

// Renames `file` and its SQLite side files ("-wal", "-shm", "-journal") to brokenFileName,
// the side files keeping their suffix so the moved set still opens as one database.
MoveAsideResult moveBrokenFileAside(const std::filesystem::path& file,
                                    std::chrono::system_clock::time_point now);

} // namespace vexo
