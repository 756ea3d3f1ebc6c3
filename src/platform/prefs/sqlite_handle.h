#pragma once
// Owning handles for SQLite connections and statements.
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace vexo {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

} // namespace vexo
