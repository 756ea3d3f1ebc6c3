#pragma once
// Folds the write-ahead log of a preferences file back into the database on a thread of
// its own, over connections of its own, so that no frame's commit pays for the copy, for
// its fsyncs or for starting the log over.
//
// PASSIVE checkpoints take no writer lock: the frame's commits go on meanwhile. A second
// connection keeps a read transaction open in the log (the pin), which keeps the frame's
// connection from starting the log over by itself: SQLite does that in the first commit
// that finds the log folded in whole, and that commit syncs the new log's header. The
// checkpoints fold in up to the pin, which then moves up to the newest commit. Once the
// log is folded in whole and no commit has come for `quietBeforeStartOver`, this thread
// starts the log over with a commit of its own; a frame that commits meanwhile waits for
// the writer's lock.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/base/result.h"
#include "platform/prefs/sqlite_handle.h"

namespace vexo {

class PrefsCheckpointer {
public:
    using Clock = std::chrono::steady_clock;

    // `vfs`: the SQLite VFS the store was opened with; empty for the default. `clock`
    // measures the quiet; empty for Clock::now.
    PrefsCheckpointer(std::filesystem::path file, std::string vfs, std::chrono::milliseconds quietBeforeStartOver,
                      std::function<Clock::time_point()> clock = {});
    // Waits for a checkpoint under way, then closes the connections.
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Told after each commit of the frame's connection; the log's start-over waits for a
    // quiet moment after the last one. Cheap: no lock, no allocation.
    void committed();
    // Asks for a checkpoint soon. Cheap, and a request while one is pending or while the
    // worker has work left adds nothing, so the frame may call it after every commit.
    void request();
    // A failed background checkpoint, once, with the line to log; ok when none failed.
    // Called on the main thread, which owns the log; takes no lock while there is none.
    Status takeOutcome();
    // Checkpoints and start-overs finished so far, for tests.
    int completed() const { return m_completed.load(); }
    int startedOver() const { return m_startedOver.load(); }

    // For a checkpoint and start-over of the caller's own: waits for a checkpoint under way
    // here to end, lets go of the pin and starts no other until resume(), which takes the
    // pin again.
    void holdOff();
    void resume();

private:
    void run();
    // Between two passes over a log that is still being folded in. Each pass syncs the log
    // and the database, and a sync makes the file system commit its journal, which a
    // frame's write to the log may have to wait for; so the passes pace themselves rather
    // than follow every commit (at 2 ms the slowest frame took several milliseconds).
    static constexpr std::chrono::milliseconds kPassInterval{25};

    // One pass: a PASSIVE checkpoint, then the pin moves up or the log starts over. Sets
    // `revisit` to when to look again without a request while work is left, or to zero.
    Status pass(Clock::duration& revisit);
    Status open();
    // Under m_mutex: keeps the first failure for takeOutcome().
    void report(const Status& outcome, bool& reported);
    void pin();
    void unpin();

    std::filesystem::path m_file;
    std::string m_vfs;
    std::chrono::milliseconds m_quiet;
    std::function<Clock::time_point()> m_clock;
    SqliteDb m_db;  // checkpoints and start-overs; worker thread, or the caller of holdOff()
    SqliteDb m_pin; // the read transaction that holds the log's start-over back
    std::atomic<Clock::rep> m_lastCommit{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::atomic<bool> m_requested{false};
    std::atomic<bool> m_asleep{false}; // waiting for a request rather than coming back by itself
    // Under m_mutex:
    bool m_stopping = false;
    bool m_holding = false;
    bool m_running = false;
    std::string m_failure;
    // Set with m_failure, so that the frame takes the lock only when there is one.
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_completed{0};
    std::atomic<int> m_startedOver{0};
    std::thread m_thread; // last: it starts once everything above exists
};

} // namespace vexo
