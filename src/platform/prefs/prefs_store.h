#pragma once
// The SQLite side of the preferences: one table (key, type, value) in a WAL-mode file, or
// in memory. Changes arrive in batches, each written in one transaction.
//
// A commit never checkpoints: the log is folded into the database by a PrefsCheckpointer
// once it holds kCheckpointPages, and SQLite starts it over from the beginning once it is
// folded in whole. The file is cut back to kLogSizeLimit when it starts over. Only a log
// that reaches kForcedCheckpointPages, because commits outrun the disk for thousands of
// frames, is checkpointed after the commit that took it there, in that frame, once a
// background checkpoint under way has ended.
#include "platform/engine/result.h"
#include "platform/prefs/pref_value.h"
#include "platform/prefs/sqlite_handle.h"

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

using PrefsCommitResult = Status;

class PrefsCheckpointer;

class PrefsStore {
public:
    static constexpr int kCheckpointPages = 256;
    static constexpr int kForcedCheckpointPages = 4096;
    static constexpr int64_t kLogSizeLimit = int64_t{4} << 20;

    // Never fails: a damaged file is moved aside and replaced by a fresh one; when no file
    // can be used at all the store lives in memory for this run. Each case is logged.
    static std::unique_ptr<PrefsStore> openFile(const std::filesystem::path& file);
    static std::unique_ptr<PrefsStore> openMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Hands over every valid stored row; a row of unknown type or with a value that does
    // not fit its type is skipped with a log line.
    void loadAll(const std::function<void(std::string_view key, PrefValue value)>& visit);

    // Writes the batch in one transaction, first emptying the table when `clearFirst`.
    // On failure nothing of the batch is stored.
    [[nodiscard]] PrefsCommitResult commit(bool clearFirst, std::span<const PrefsChange> changes);

    // Pages in the write-ahead log after the last commit; 0 without one.
    int logPages() const { return m_logPages; }
    // Checkpoints run in the background so far; 0 for a store without a log.
    int backgroundCheckpoints() const;

private:
    enum class OpenStatus { Ok, Damaged, Unavailable };
    struct OpenOutcome {
        OpenStatus status = OpenStatus::Ok;
        std::string reason;
    };

    PrefsStore() = default;
    OpenOutcome open(const std::string& name);
    // Sets `fresh` for an empty database that still needs the table.
    OpenOutcome checkSchema(bool& fresh);
    OpenOutcome prepareStatements();
    OpenOutcome failure(int rc) const;
    void close();
    int run(sqlite3_stmt* statement);
    static int onLogCommitted(void* store, sqlite3* db, const char* name, int pages);
    // A blocking checkpoint on this connection that also empties the log; for moments
    // outside the frame's budget.
    void checkpointHere();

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
    std::unique_ptr<PrefsCheckpointer> m_checkpointer; // last: it goes before the connection
};

} // namespace vexo
