#include "platform/prefs/prefs_checkpointer.h"

#include <utility>

#include "platform/prefs/sqlite_handle.h"

#include <sqlite3.h>

namespace vexo {

PrefsCheckpointer::PrefsCheckpointer(std::filesystem::path file)
    : m_file(std::move(file)), m_thread([this] { run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void PrefsCheckpointer::request() {
    if (m_requested.load())
        return;
    {
        // Under the lock, so the flag cannot flip between the worker's look and its sleep.
        const std::lock_guard lock(m_mutex);
        m_requested = true;
    }
    m_wake.notify_one();
}

std::string PrefsCheckpointer::takeFailure() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_failure, {});
}

void PrefsCheckpointer::holdOff() {
    std::unique_lock lock(m_mutex);
    m_holding = true;
    m_idle.wait(lock, [this] { return !m_running; });
}

void PrefsCheckpointer::resume() {
    {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
    }
    m_wake.notify_one();
}

void PrefsCheckpointer::run() {
    SqliteDb db;
    bool reported = false;
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || (m_requested.load() && !m_holding); });
            if (m_stopping)
                return;
            m_running = true;
        }
        // Cleared before the checkpoint, so a commit during it asks for the next one.
        m_requested = false;
        const std::string failure = checkpoint(db);
        {
            const std::lock_guard lock(m_mutex);
            m_running = false;
            // The log belongs to the main thread: the failure waits there for the next commit.
            if (!failure.empty() && !reported) {
                m_failure = "Prefs: background checkpoint of \"" + m_file.string() + "\" failed (" + failure +
                            "); the next one tries again";
                reported = true;
            }
        }
        m_idle.notify_all();
    }
}

std::string PrefsCheckpointer::checkpoint(SqliteDb& db) {
    if (!db) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(m_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        db.reset(raw);
        if (rc != SQLITE_OK) {
            db.reset();
            return sqlite3_errstr(rc);
        }
        // The checkpoint's own syncs (the log before copying, the database after) come
        // from this connection's setting.
        sqlite3_exec(raw, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
    const int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // BUSY: a checkpoint of the frame's connection runs; it does the same work.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        return sqlite3_errmsg(db.get());
    ++m_completed;
    return {};
}

} // namespace vexo
