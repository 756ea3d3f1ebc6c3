#include "platform/prefs/prefs_store.h"

#include "platform/base/log.h"
#include "platform/prefs/broken_file.h"
#include "platform/prefs/prefs_checkpointer.h"
#include "platform/prefs/prefs_log.h"
#include "platform/prefs/side_file_modes.h"

#include <sqlite3.h>

#include <bit>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <limits>
#include <system_error>
#include <thread>

namespace vexo {

namespace {
constexpr int32_t kApplicationId = 0x7665786f; // "vexo"
constexpr int32_t kSchemaVersion = 1;

const std::string kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)"
    " WITHOUT ROWID;"
    "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
    "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
    "COMMIT;";

// SQLite deletes the side files of a file whose header it rejects, so a foreign header is
// caught before SQLite sees it, keeping the side files for inspection.
bool hasForeignHeader(const std::filesystem::path& file) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    char header[16];
    in.read(header, sizeof header);
    const auto length = static_cast<size_t>(in.gcount());
    return length > 0 && std::string_view(header, length) != kMagic;
}

// The integrity check reports pages it could not read among its findings: "failed to get
// page N", or "unable to get the page. error code=C" where C may also be damage.
bool isReadFailure(const std::string& report) {
    if (report.find("failed to get page") != std::string::npos)
        return true;
    static constexpr std::string_view kCode = "unable to get the page. error code=";
    const size_t at = report.find(kCode);
    if (at == std::string::npos)
        return false;
    const int code = std::atoi(report.c_str() + at + kCode.size());
    return (code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_NOMEM;
}

struct OneRow {
    int rc = SQLITE_OK;
    int64_t number = 0;
    std::string text;
};

// The first column of the first row of `sql`; an empty result leaves number and text empty.
OneRow queryOne(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    OneRow row;
    row.rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    if (row.rc != SQLITE_OK)
        return row;
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        row.number = sqlite3_column_int64(raw, 0);
        if (const unsigned char* text = sqlite3_column_text(raw, 0))
            row.text.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(raw, 0));
    } else if (rc != SQLITE_DONE) {
        row.rc = rc;
    }
    return row;
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text)
        return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so an empty text still needs a real address.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

// Binds the type (?2) and value (?3) of a value that is not std::monostate.
int bindValue(sqlite3_stmt* statement, const PrefValue& value) {
    PrefKind kind;
    int rc;
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        kind = PrefKind::Int;
        rc = sqlite3_bind_int64(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        kind = PrefKind::Float;
        rc = sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(*f));
    } else {
        kind = PrefKind::String;
        rc = bindText(statement, 3, std::get<std::string>(value));
    }
    return rc == SQLITE_OK ? sqlite3_bind_int(statement, 2, static_cast<int>(kind)) : rc;
}

// The value in the type and value columns of the current row, or why the row is unusable.
Result<PrefValue> decodeRow(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER)
        return Failure{"type is not a number"};
    const int64_t kind = sqlite3_column_int64(row, 1);
    const bool integral = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
    const int64_t number = integral ? sqlite3_column_int64(row, 2) : 0;
    switch (kind) {
    case static_cast<int64_t>(PrefKind::Int):
        if (!integral || number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            return Failure{"int value is not a 32-bit integer"};
        return PrefValue(static_cast<int32_t>(number));
    case static_cast<int64_t>(PrefKind::Float):
        if (!integral || number < 0 || number > std::numeric_limits<uint32_t>::max())
            return Failure{"float value is not a 32-bit pattern"};
        return PrefValue(std::bit_cast<float>(static_cast<uint32_t>(number)));
    case static_cast<int64_t>(PrefKind::String):
        if (sqlite3_column_type(row, 2) != SQLITE_TEXT)
            return Failure{"string value is not text"};
        return PrefValue(std::string(columnText(row, 2)));
    default:
        return Failure{"unknown type " + std::to_string(kind)};
    }
}
} // namespace

PrefsStore::~PrefsStore() {
    // Closing the last connection folds the log in, with its syncs.
    m_checkpointer.reset();
}

int PrefsStore::backgroundCheckpoints() const { return m_checkpointer ? m_checkpointer->completed() : 0; }
int PrefsStore::backgroundStartOvers() const { return m_checkpointer ? m_checkpointer->startedOver() : 0; }

std::unique_ptr<PrefsStore> PrefsStore::openFile(const std::filesystem::path& file,
                                                 const PrefsOpenOptions& options) {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    std::string quoted = "\"";
    quoted += file.string();
    quoted += '"';
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    mendSideFileModes(file);
    Status outcome = hasForeignHeader(file) ? openFailure(OpenFailure::Damaged, "file is not a database")
                                            : store->open(file.string(), options);
    if (failureOf(outcome) == OpenFailure::Damaged) {
        store->close();
        const MoveAsideResult moved = moveBrokenFileAside(file, std::chrono::system_clock::now());
        if (!moved) {
            outcome = openFailure(OpenFailure::Unavailable, outcome.error() + "; moving it aside failed: " + moved.error());
        } else {
            Debug::logWarning("Prefs: damaged store " + quoted + " (" + outcome.error() + ") moved aside to \"" +
                              moved->string() + "\"; starting with fresh preferences");
            outcome = store->open(file.string(), options);
        }
    }
    if (outcome) {
        if (store->m_writeAhead)
            store->m_checkpointer =
                std::make_unique<PrefsCheckpointer>(file, options.vfs, options.quietBeforeLogStartsOver,
                                                    options.quietClock);
        return store;
    }
    store->close();
    if (failureOf(outcome) == OpenFailure::Newer) {
        Debug::logError("Prefs: store " + quoted + " " + outcome.error() +
                        "; it is left untouched and preferences are kept in memory for this run");
        return keptInMemory(quoted + " " + outcome.error());
    }
    Debug::logError("Prefs: cannot open " + quoted + " (" + outcome.error() +
                    "); preferences are kept in memory for this run");
    return keptInMemory("cannot open " + quoted + ": " + outcome.error());
}

std::unique_ptr<PrefsStore> PrefsStore::keptInMemory(std::string reason) {
    std::unique_ptr<PrefsStore> store = openMemory();
    store->m_standIn = Failure{"the store is kept in memory (" + reason + ")", SQLITE_CANTOPEN};
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::openMemory() {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    const Status outcome = store->open(":memory:", {});
    if (!outcome) {
        // Without SQLite the cache alone holds the values; every commit then reports failure.
        store->close();
        Debug::logError("Prefs: cannot create an in-memory store (" + outcome.error() + ")");
    }
    return store;
}

Failure PrefsStore::openFailure(OpenFailure kind, std::string reason) {
    return Failure{std::move(reason), static_cast<int>(kind)};
}

PrefsStore::OpenFailure PrefsStore::failureOf(const Status& outcome) {
    return outcome ? OpenFailure::None : static_cast<OpenFailure>(outcome.code());
}

Failure PrefsStore::failure(int rc) const {
    const int primary = rc & 0xff;
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
    return openFailure(damaged ? OpenFailure::Damaged : OpenFailure::Unavailable, sqlite3_errstr(rc));
}

Status PrefsStore::open(const std::string& name, const PrefsOpenOptions& options) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   options.vfs.empty() ? nullptr : options.vfs.c_str());
    m_db.reset(raw);
    if (rc != SQLITE_OK)
        return failure(rc);
    m_busyTimeout = options.busyTimeout;
    m_logPagesCap = options.logPagesCap;
    sqlite3_busy_handler(raw, &PrefsStore::onBusy, this);

    // Only reads until the file is known to be ours, so a file moved aside keeps its bytes.
    // The first statement reads the header: a file that is no database fails here.
    const OneRow check = queryOne(raw, "PRAGMA integrity_check(1)");
    if (check.rc != SQLITE_OK)
        return failure(check.rc);
    // A page the check could not read is an I/O failure, not damage: moving the file aside
    // for it would throw away progress a second try reads whole.
    if (isReadFailure(check.text))
        return openFailure(OpenFailure::Unavailable, "reading failed: " + check.text);
    if (check.text != "ok")
        return openFailure(OpenFailure::Damaged, "integrity check failed: " + check.text);
    bool fresh = false;
    VEXO_TRY(checkSchema(fresh));
    if (!fresh)
        VEXO_TRY(prepareStatements());

    const OneRow mode = queryOne(raw, "PRAGMA journal_mode = WAL");
    if (mode.rc != SQLITE_OK)
        return failure(mode.rc);
    if (mode.text != "wal" && mode.text != "memory")
        Debug::logWarning("Prefs: store \"" + name + "\" stays in journal mode " + mode.text + " instead of WAL");
    m_writeAhead = mode.text == "wal";
    // In WAL mode a commit only appends to the log; the syncs that order it against the
    // database belong to the checkpoints. NORMAL rather than OFF: the log's header is synced
    // when the log starts over, which keeps a power cut from damaging the store (and so from
    // losing all progress); that commit is the worker's or a scene load's, never a frame's.
    const std::string settings = m_writeAhead ? "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = " +
                                                    std::to_string(kLogSizeLimit)
                                              : std::string("PRAGMA synchronous = NORMAL");
    if (const int rc = sqlite3_exec(raw, settings.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return failure(rc);
    if (m_writeAhead)
        // Replaces SQLite's own checkpoint after 1,000 pages, which ran inside the commit.
        sqlite3_wal_hook(raw, &PrefsStore::onLogCommitted, this);
    if (fresh) {
        // One transaction, so a process killed here leaves an empty file, not half a schema.
        // Being the log's first commit, it also starts the log.
        if (const int created = sqlite3_exec(raw, kCreateSchema.c_str(), nullptr, nullptr, nullptr);
            created != SQLITE_OK)
            return failure(created);
        return prepareStatements();
    }
    // A log left by a killed run is folded in now, and the log started over, before any
    // frame. A file that cannot be written to is still read; its commits fail and say so.
    if (m_writeAhead)
        static_cast<void>(foldInAndStartOver());
    return {};
}

Status PrefsStore::checkSchema(bool& fresh) {
    sqlite3* db = m_db.get();
    const OneRow appId = queryOne(db, "PRAGMA application_id");
    const OneRow version = queryOne(db, "PRAGMA user_version");
    const OneRow objects = queryOne(db, "SELECT count(*) FROM sqlite_master");
    for (const OneRow* row : {&appId, &version, &objects})
        if (row->rc != SQLITE_OK)
            return failure(row->rc);

    fresh = appId.number == 0 && version.number == 0 && objects.number == 0;
    if (fresh)
        return {};
    if (appId.number != kApplicationId)
        return openFailure(OpenFailure::Damaged, "not a preferences store");
    if (version.number > kSchemaVersion) {
        // Closing would fold a log left by the newer game into its file; that is its job.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return openFailure(OpenFailure::Newer, "has schema version " + std::to_string(version.number) +
                                                   ", newer than version " + std::to_string(kSchemaVersion) +
                                                   " of this game");
    }
    if (version.number != kSchemaVersion)
        return openFailure(OpenFailure::Damaged, "unknown schema version " + std::to_string(version.number));
    return {};
}

Status PrefsStore::prepareStatements() {
    const struct {
        SqliteStatement& statement;
        const char* sql;
    } statements[] = {
        {m_begin, "BEGIN IMMEDIATE"},
        {m_commit, "COMMIT"},
        {m_rollback, "ROLLBACK"},
        {m_upsert, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {m_deleteAll, "DELETE FROM prefs"},
        {m_selectAll, "SELECT key, type, value FROM prefs"},
    };
    for (const auto& entry : statements) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(m_db.get(), entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        entry.statement.reset(raw);
        // Our own statements only fail to compile against a table that is not ours.
        if (rc == SQLITE_ERROR)
            return openFailure(OpenFailure::Damaged, std::string("wrong schema: ") + sqlite3_errmsg(m_db.get()));
        if (rc != SQLITE_OK)
            return failure(rc);
    }
    return {};
}

void PrefsStore::close() {
    for (SqliteStatement* statement :
         {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_delete, &m_deleteAll, &m_selectAll})
        statement->reset();
    m_db.reset();
}

int PrefsStore::onLogCommitted(void* store, sqlite3*, const char*, int pages) {
    static_cast<PrefsStore*>(store)->m_logPages = pages;
    return SQLITE_OK;
}

int PrefsStore::onBusy(void* store, int attempts) {
    auto* self = static_cast<PrefsStore*>(store);
    if (self->m_lockHeldElsewhere)
        return 0;
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0)
        self->m_busySince = now;
    const auto waited = now - self->m_busySince;
    if (waited >= self->m_busyTimeout)
        return 0;
    // SQLite's own handler sleeps a millisecond and more at once. The worker's start-over
    // holds the lock for a sync, so short naps first end the wait soon after it does; a
    // lock another process holds for long is waited for in coarser steps.
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(waited < 20ms ? 20us : 1ms);
    return 1;
}

Status PrefsStore::foldInAndStartOver() {
    sqlite3* db = m_db.get();
    int logFrames = 0;
    int folded = 0;
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded);
    if (rc == SQLITE_OK && folded < logFrames)
        return Failure{"another connection reads the log"};
    if (rc == SQLITE_OK)
        rc = startLogOver(db);
    if (rc != SQLITE_OK)
        return Failure{sqlite3_errmsg(db), rc};
    return {};
}

void PrefsStore::checkpointIfBehind() {
    if (!m_writeAhead || m_logPages < kCheckpointPages)
        return;
    if (m_checkpointer)
        m_checkpointer->holdOff();
    const Status folded = foldInAndStartOver();
    if (m_checkpointer)
        m_checkpointer->resume();
    if (!folded)
        Debug::logWarning("Prefs: checkpoint of \"" + std::string(sqlite3_db_filename(m_db.get(), nullptr)) +
                          "\" failed (" + folded.error() + "); the background tries again");
}

int PrefsStore::run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

void PrefsStore::loadAll(const std::function<void(std::string_view key, PrefValue value)>& visit) {
    if (!m_db)
        return;
    sqlite3_stmt* row = m_selectAll.get();
    int rc;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            Debug::logWarning("Prefs: skipped a stored value whose key is not text");
            continue;
        }
        const std::string_view key = columnText(row, 0);
        Result<PrefValue> value = decodeRow(row);
        if (!value)
            Debug::logWarning("Prefs: skipped stored value \"" + std::string(key) + "\": " + value.error());
        else
            visit(key, std::move(value).value());
    }
    sqlite3_reset(row);
    if (rc != SQLITE_DONE)
        Debug::logError(std::string("Prefs: reading stored values stopped early (") + sqlite3_errstr(rc) + ")");
}

PrefsCommitResult PrefsStore::commit(bool clearFirst, std::span<const PrefsChange> changes) {
    if (!m_standIn)
        return m_standIn;
    if (!m_db)
        return Failure{"no database", SQLITE_CANTOPEN};
    sqlite3* db = m_db.get();
    int rc = run(m_begin.get());
    if (rc == SQLITE_DONE && clearFirst)
        rc = run(m_deleteAll.get());
    for (const PrefsChange& change : changes) {
        if (rc != SQLITE_DONE)
            break;
        if (std::holds_alternative<std::monostate>(*change.value)) {
            rc = bindText(m_delete.get(), 1, change.key);
            if (rc == SQLITE_OK)
                rc = run(m_delete.get());
            continue;
        }
        sqlite3_stmt* upsert = m_upsert.get();
        rc = bindText(upsert, 1, change.key);
        if (rc == SQLITE_OK)
            rc = bindValue(upsert, *change.value);
        if (rc == SQLITE_OK)
            rc = run(upsert);
    }
    if (rc == SQLITE_DONE)
        rc = run(m_commit.get());
    if (rc == SQLITE_DONE) {
        m_lockHeldElsewhere = false;
        if (m_checkpointer) {
            m_checkpointer->committed();
            if (m_logPages >= kCheckpointPages)
                m_checkpointer->request();
            if (const Status checkpoint = m_checkpointer->takeOutcome(); !checkpoint)
                Debug::logWarning(checkpoint.error());
        }
        if (m_logPages >= kFallenBehindPages && !m_toldFallenBehind)
            Debug::logWarning("Prefs: the log of \"" + std::string(sqlite3_db_filename(db, nullptr)) + "\" holds " +
                              std::to_string(m_logPages) +
                              " pages: commits came too fast to fold it in; it is folded in at the next scene load");
        m_toldFallenBehind = m_logPages >= kFallenBehindPages;
        if (m_logPagesCap > 0 && m_logPages >= m_logPagesCap)
            checkpointIfBehind();
        return {};
    }
    PrefsCommitResult result = Failure{sqlite3_errmsg(db), rc & 0xff};
    // The whole busy time-out ran out: the lock is held for long, and waiting for it again
    // each frame would stall every frame. The changes stay pending and each later commit
    // tries the lock once, without waiting, until one gets it.
    if ((rc & 0xff) == SQLITE_BUSY)
        m_lockHeldElsewhere = true;
    // Some errors end the transaction by themselves; any that is left open must not linger.
    if (!sqlite3_get_autocommit(db))
        run(m_rollback.get());
    return result;
}

} // namespace vexo
