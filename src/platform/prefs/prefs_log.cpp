/*
 * Runs one write transaction that reads user_version and stores the same number back, so there is
 * a page to commit while the data stays as it was.
 */
#include "platform/prefs/prefs_log.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace vexo {

int startLogOver(sqlite3* db, const std::function<void()>& onceLocked) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Without the lock `onceLocked` never runs, and no transaction is open to roll back.
    if (rc != SQLITE_OK)
        return rc;
    if (onceLocked)
        onceLocked();
    // Setting user_version always writes page 1, even to the value it holds.
    sqlite3_stmt* read = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr);
    int64_t version = 0;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(read);
        if (rc == SQLITE_ROW) {
            version = sqlite3_column_int64(read, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(read);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(version)).c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // Some errors make SQLite end the transaction itself; `rc` keeps the original error either
    // way.
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

} // namespace vexo
