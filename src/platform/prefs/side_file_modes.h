#pragma once
// SQLite makes a store's side files ("-wal", "-shm") with the store's mode, and the "-shm"
// outlives a run whose store could not be written. Once the store is writable again, such a
// side file, still without write permission, keeps every commit out.
#include <filesystem>

namespace vexo {

// For a store this process may write: gives each side file that lacks a write permission
// the store has the store's mode, and logs it. A side file this process still cannot write
// is named on the terminal, to be removed while the game is closed.
void mendSideFileModes(const std::filesystem::path& store);

} // namespace vexo
