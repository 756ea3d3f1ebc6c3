#include "platform/prefs/prefs_checkpointer.h"

#include "platform/engine/log.h"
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

void PrefsCheckpointer::run() {
    SqliteDb db;
    bool reported = false;
    const auto reportOnce = [&](const std::string& what) {
        if (!reported)
            Debug::logWarning("Prefs: background checkpoint of \"" + m_file.string() + "\" failed (" + what +
                              "); the next one tries again");
        reported = true;
    };
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_requested.load(); });
            if (m_stopping)
                return;
        }
        // Cleared before the checkpoint, so a commit during it asks for the next one.
        m_requested = false;
        if (!db) {
            sqlite3* raw = nullptr;
            const int rc = sqlite3_open_v2(m_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
            db.reset(raw);
            // The checkpoint's own syncs (the log before copying, the database after) come
            // from this connection's setting.
            if (rc == SQLITE_OK)
                sqlite3_exec(raw, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                reportOnce(sqlite3_errstr(rc));
                db.reset();
                continue;
            }
        }
        const int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // BUSY: a checkpoint of the frame's connection runs; it does the same work.
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            reportOnce(sqlite3_errmsg(db.get()));
        else
            ++m_completed;
    }
}

} // namespace vexo
