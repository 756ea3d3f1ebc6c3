#include "platform/prefs/sqlite_handle.h"

#include <sqlite3.h>

namespace vexo {

// close_v2 defers the close until the last statement is finalized, so member order cannot leak.
void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

} // namespace vexo
