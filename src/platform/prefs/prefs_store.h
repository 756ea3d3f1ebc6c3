#pragma once
// The SQLite side of the preferences: one table (key, type, value) in a WAL-mode file, or
// in memory. Changes arrive in batches, each written in one transaction.
//
// A commit never checkpoints, never starts the log over and never cuts its file back: a
// PrefsCheckpointer folds the log into the database once it holds kCheckpointPages and
// starts it over once it is folded in whole and commits have paused (see there). The file
// is cut back to kLogSizeLimit when the log starts over. Commits that never pause let the
// log grow; checkpointIfBehind() at a scene load folds it in and starts it over, and
// closing the store folds it in and removes it.
#include "platform/base/result.h"
#include "platform/prefs/pref_value.h"
#include "platform/prefs/prefs_commit_result.h"
#include "platform/prefs/prefs_open_options.h"
#include "platform/prefs/sqlite_handle.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

struct PrefsChange {
    std::string_view key;
    const PrefValue* value; // std::monostate deletes the key
};

class PrefsCheckpointer;

class PrefsStore {
public:
    static constexpr int kCheckpointPages = 256;
    // Past this the worker has fallen behind (or commits never paused); said once in the log.
    static constexpr int kFallenBehindPages = 4096;
    static constexpr int64_t kLogSizeLimit = int64_t{4} << 20;

    // Never fails: a damaged file is moved aside and replaced by a fresh one; a file of a
    // newer schema is left untouched; when no file can be used the store lives in memory
    // for this run. Each case is logged.
    static std::unique_ptr<PrefsStore> openFile(const std::filesystem::path& file,
                                                const PrefsOpenOptions& options = {});
    static std::unique_ptr<PrefsStore> openMemory();
    // Stands in for a file that cannot be used: every commit fails with "the store is kept
    // in memory (REASON)", so that no write is ever taken for stored.
    static std::unique_ptr<PrefsStore> keptInMemory(std::string reason);

    // Ok for a file's store and for a test's store in memory; for one that stands in for a
    // file it could not use, the failure that each of its commits returns.
    const Status& standIn() const { return m_standIn; }

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Hands over every valid stored row; a row of unknown type or with a value that does
    // not fit its type is skipped with a log line.
    void loadAll(const std::function<void(std::string_view key, PrefValue value)>& visit);

    // Writes the batch in one transaction, first emptying the table when `clearFirst`.
    // On failure nothing of the batch is stored.
    [[nodiscard]] PrefsCommitResult commit(bool clearFirst, std::span<const PrefsChange> changes);

    // For a moment a stall does not show (a scene load): when the log holds
    // kCheckpointPages or more, folds it in and starts it over here, with the syncs that takes.
    void checkpointIfBehind();

    // Pages in the write-ahead log after the last commit of this connection; 0 without one.
    int logPages() const { return m_logPages; }
    // Checkpoints and start-overs of the log run in the background so far; 0 for a store
    // without a log.
    int backgroundCheckpoints() const;
    int backgroundStartOvers() const;

private:
    // Why an open failed, as the code of its Status. Newer: written by a later version of
    // the game; never moved aside nor written to.
    enum class OpenFailure { None, Damaged, Newer, Unavailable };
    static Failure openFailure(OpenFailure kind, std::string reason);
    static OpenFailure failureOf(const Status& outcome);

    PrefsStore() = default;
    Status open(const std::string& name, const PrefsOpenOptions& options);
    // Sets `fresh` for an empty database that still needs the table.
    Status checkSchema(bool& fresh);
    Status prepareStatements();
    Failure failure(int rc) const;
    void close();
    int run(sqlite3_stmt* statement);
    static int onLogCommitted(void* store, sqlite3* db, const char* name, int pages);
    static int onBusy(void* store, int attempts);
    // A blocking checkpoint on this connection, then a start-over of the log; for moments
    // outside the frame's budget.
    Status foldInAndStartOver();

    SqliteDb m_db;
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
    SqliteStatement m_upsert;
    SqliteStatement m_delete;
    SqliteStatement m_deleteAll;
    SqliteStatement m_selectAll;
    bool m_writeAhead = false; // the file is in WAL mode
    int m_logPages = 0;
    bool m_toldFallenBehind = false;
    std::chrono::milliseconds m_busyTimeout{0};
    int m_logPagesCap = 0;
    std::chrono::steady_clock::time_point m_busySince;
    // A commit waited the whole busy time-out; later ones do not wait until one succeeds.
    bool m_lockHeldElsewhere = false;
    Status m_standIn;
    std::unique_ptr<PrefsCheckpointer> m_checkpointer; // last: it goes before the connection
};

} // namespace vexo
