#include "platform/prefs/prefs_checkpointer.h"

#include <algorithm>
#include <utility>

#include "platform/prefs/prefs_log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/prefs/sqlite_handle.h"

#include <sqlite3.h>

namespace vexo {

PrefsCheckpointer::PrefsCheckpointer(std::filesystem::path file, std::string vfs,
                                     std::chrono::milliseconds quietBeforeStartOver,
                                     std::function<Clock::time_point()> clock)
    : m_file(std::move(file)), m_vfs(std::move(vfs)), m_quiet(quietBeforeStartOver),
      m_clock(clock ? std::move(clock) : [] { return Clock::now(); }), m_thread([this] { run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void PrefsCheckpointer::committed() { m_lastCommit.store(m_clock().time_since_epoch().count()); }

void PrefsCheckpointer::request() {
    if (m_requested.load())
        return;
    m_requested = true;
    // A worker with work left comes back by itself: waking it would only let it take the
    // frame's processor.
    if (!m_asleep.load())
        return;
    {
        // Through the lock, so the wake cannot fall between the worker's look and its sleep.
        const std::lock_guard lock(m_mutex);
    }
    m_wake.notify_one();
}

Status PrefsCheckpointer::takeOutcome() {
    // A worker that holds the lock may have lost its processor: the frame would wait for it.
    if (!m_failed.load())
        return {};
    const std::lock_guard lock(m_mutex);
    m_failed = false;
    return Failure{std::exchange(m_failure, {})};
}

void PrefsCheckpointer::holdOff() {
    std::unique_lock lock(m_mutex);
    m_holding = true;
    m_idle.wait(lock, [this] { return !m_running; });
    unpin();
}

void PrefsCheckpointer::resume() {
    {
        const std::lock_guard lock(m_mutex);
        pin();
        m_holding = false;
    }
    m_wake.notify_one();
}

void PrefsCheckpointer::run() {
    bool reported = false;
    Clock::duration revisit{};
    {
        // Opened now, while the store opens, rather than in the frame whose commit first
        // asks; as a pass, so that holdOff() waits for it.
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || !m_holding; });
        if (m_stopping)
            return;
        m_running = true;
    }
    {
        const Status opened = open();
        if (opened)
            pin();
        const std::lock_guard lock(m_mutex);
        m_running = false;
        report(opened, reported);
    }
    m_idle.notify_all();
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            if (revisit != Clock::duration{}) {
                // Work left: back after a while, whatever the commits ask meanwhile.
                m_wake.wait_for(lock, revisit, [this] { return m_stopping; });
            } else {
                m_asleep = true;
                m_wake.wait(lock, [this] { return m_stopping || (m_requested.load() && !m_holding); });
                m_asleep = false;
            }
            if (m_stopping)
                return;
            if (m_holding)
                continue;
            m_running = true;
        }
        // Cleared before the checkpoint, so a commit during it asks for the next one.
        m_requested = false;
        const Status passed = pass(revisit);
        {
            const std::lock_guard lock(m_mutex);
            m_running = false;
            report(passed, reported);
        }
        m_idle.notify_all();
    }
}

void PrefsCheckpointer::report(const Status& outcome, bool& reported) {
    // The log belongs to the main thread: the failure waits there for the next commit.
    if (outcome || reported)
        return;
    m_failure = "Prefs: background checkpoint of \"" + m_file.string() + "\" failed (" + outcome.error() +
                "); the next one tries again";
    m_failed = true;
    reported = true;
}

Status PrefsCheckpointer::open() {
    const char* vfs = m_vfs.empty() ? nullptr : m_vfs.c_str();
    const struct {
        SqliteDb& db;
        int flags;
    } connections[] = {{m_db, SQLITE_OPEN_READWRITE}, {m_pin, SQLITE_OPEN_READONLY}};
    for (const auto& connection : connections) {
        if (connection.db)
            continue;
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(m_file.c_str(), &raw, connection.flags | SQLITE_OPEN_NOMUTEX, vfs);
        connection.db.reset(raw);
        if (rc != SQLITE_OK) {
            connection.db.reset();
            return Failure{sqlite3_errstr(rc), rc};
        }
    }
    static const std::string settings = "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = " +
                                        std::to_string(PrefsStore::kLogSizeLimit);
    // The checkpoint's own syncs (the log before copying, the database after) and the
    // start-over's cut come from this connection's settings. A start-over waits for the
    // frame's commit to end; that takes a millisecond, not a second.
    sqlite3_exec(m_db.get(), settings.c_str(), nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_db.get(), 1000);
    return {};
}

void PrefsCheckpointer::pin() {
    if (!m_pin || !sqlite3_get_autocommit(m_pin.get()))
        return;
    // The read that opens the transaction takes its place in the log until unpin().
    if (sqlite3_exec(m_pin.get(), "BEGIN; SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) !=
            SQLITE_OK &&
        !sqlite3_get_autocommit(m_pin.get()))
        sqlite3_exec(m_pin.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void PrefsCheckpointer::unpin() {
    if (m_pin && !sqlite3_get_autocommit(m_pin.get()))
        sqlite3_exec(m_pin.get(), "COMMIT", nullptr, nullptr, nullptr);
}

Status PrefsCheckpointer::pass(Clock::duration& revisit) {
    revisit = {};
    VEXO_TRY(open());
    // Before the first checkpoint: the pin must be in the log before it can be folded in whole.
    pin();
    int logFrames = 0;
    int folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded);
    // BUSY: another connection checkpoints; it does the same work.
    if (rc == SQLITE_BUSY) {
        revisit = kPassInterval;
        return {};
    }
    if (rc != SQLITE_OK)
        return Failure{sqlite3_errmsg(m_db.get()), rc};
    ++m_completed;
    if (folded < logFrames) {
        // Commits came after the pin. The log is not folded in whole, so the new pin is
        // sure to land in it rather than in the database alone.
        unpin();
        pin();
        revisit = kPassInterval;
        return {};
    }
    // A short log is not worth a sync; the pin keeps the frames from starting it over.
    if (logFrames < PrefsStore::kCheckpointPages)
        return {};
    const Clock::duration quietFor = m_clock() - Clock::time_point(Clock::duration(m_lastCommit.load()));
    if (quietFor < m_quiet) {
        revisit = std::max<Clock::duration>(m_quiet - quietFor, kPassInterval);
        return {};
    }
    // The pin goes only once this connection holds the writer's lock, so no frame's commit
    // starts the log over in between.
    const int started = startLogOver(m_db.get(), [this] { unpin(); });
    pin();
    if (started != SQLITE_OK)
        return Failure{sqlite3_errstr(started), started};
    ++m_startedOver;
    return {};
}

} // namespace vexo
