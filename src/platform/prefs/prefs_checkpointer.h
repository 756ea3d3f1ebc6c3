#pragma once
// Folds the write-ahead log of a preferences file back into the database on a thread of
// its own, over a second connection, so that no frame's commit pays for the copy and its
// fsyncs. PASSIVE checkpoints take no writer lock: the frame's commits go on meanwhile.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/prefs/sqlite_handle.h"

namespace vexo {

class PrefsCheckpointer {
public:
    explicit PrefsCheckpointer(std::filesystem::path file);
    // Waits for a checkpoint under way, then closes the connection.
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Asks for a checkpoint soon. Cheap, and a request while one is pending adds nothing,
    // so the frame may call it after every commit.
    void request();
    // The line to log about a failed background checkpoint, once; empty when there is none.
    // Called on the main thread, which owns the log.
    std::string takeFailure();
    // Checkpoints finished so far, for tests.
    int completed() const { return m_completed.load(); }

    // For a checkpoint of the caller's own: waits for one under way here to end and starts
    // no other until resume().
    void holdOff();
    void resume();

private:
    void run();
    // One PASSIVE checkpoint, opening the connection first if needed; why it failed, or
    // an empty text.
    std::string checkpoint(SqliteDb& db);

    std::filesystem::path m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::atomic<bool> m_requested{false};
    // Under m_mutex:
    bool m_stopping = false;
    bool m_holding = false;
    bool m_running = false;
    std::string m_failure;
    std::atomic<int> m_completed{0};
    std::thread m_thread; // last: it starts once everything above exists
};

} // namespace vexo
