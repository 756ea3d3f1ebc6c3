#pragma once
// Starting the write-ahead log of a preferences file over from its beginning.
#include <functional>

struct sqlite3;

namespace vexo {

// A commit on `db` that rewrites the database's first page unchanged. When the log is
// folded in whole and no reader holds a place in it, SQLite starts the log over in this
// commit: it writes and syncs the new header and cuts the file back to the connection's
// journal_size_limit. Whoever makes the first commit of a new log pays for that sync, so
// the frame's commits leave it to this. `onceLocked` runs while the writer's lock is held,
// before the commit. Returns SQLite's result code; a failed commit is rolled back.
int startLogOver(sqlite3* db, const std::function<void()>& onceLocked = {});

} // namespace vexo
