#include "platform/prefs/prefs_store.h"

#include "platform/engine/engine.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_test_support.h"
#include "support/faulty_vfs.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace vexo {
namespace {

using namespace std::chrono_literals;
using prefs_test::StoreReader;
using prefs_test::TempFolder;

const std::string kKeys[] = {"cash", "coins", "experience", "spins", "medipacks"};
// A log of this many pages is past the size its file is cut back to.
constexpr int kPastTheCut = static_cast<int>(PrefsStore::kLogSizeLimit / 4096) + 100;
// Slack over the cut for the frames written after it.
constexpr uintmax_t kSlack = 64 * 1024;

// Keeps the worker from starting the log over: only the frames' commits could then.
PrefsOpenOptions neverQuiet() {
    PrefsOpenOptions options;
    options.quietBeforeLogStartsOver = std::chrono::hours(1);
    return options;
}

// One frame's batch: five ints, each frame new values.
bool commitFrame(PrefsStore& store, int32_t frame) {
    const PrefValue values[] = {frame, frame + 1, frame + 2, frame + 3, frame + 4};
    PrefsChange changes[5];
    for (size_t i = 0; i < 5; ++i)
        changes[i] = {kKeys[i], &values[i]};
    return store.commit(false, changes).ok();
}

uintmax_t logBytes(const std::filesystem::path& file) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file.string() + "-wal", ec);
    return ec ? 0 : size;
}

// Stands still until the test moves it; read by the worker thread.
class ManualClock {
public:
    using Clock = std::chrono::steady_clock;
    Clock::time_point now() const { return Clock::time_point(Clock::duration(m_ticks.load())); }
    void advance(Clock::duration by) { m_ticks += by.count(); }

private:
    std::atomic<Clock::rep> m_ticks{0};
};

template <class Done>
bool waitFor(Done&& done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The quiet before a start-over is measured on a clock the test moves: on the wall clock a
// test thread that lost its processor mid-fill let the log start over early, and the wait
// below then passed at once over a log past its cut.
TEST(PrefsCheckpoints, TheWorkerFoldsTheLogInAndStartsItOverOnceCommitsPause) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    ManualClock clock;
    PrefsOpenOptions options;
    options.quietClock = [&clock] { return clock.now(); };
    auto store = PrefsStore::openFile(file, options);
    int32_t frame = 0;
    while (store->logPages() < kPastTheCut) {
        ASSERT_TRUE(commitFrame(*store, ++frame));
        ASSERT_LT(frame, 100 * kPastTheCut) << "the log never grew past its cut";
    }
    EXPECT_EQ(store->backgroundStartOvers(), 0) << "the log started over before the commits paused";
    clock.advance(options.quietBeforeLogStartsOver);
    ASSERT_TRUE(waitFor([&] { return store->backgroundStartOvers() >= 1; })) << "the log never started over";
    EXPECT_GE(store->backgroundCheckpoints(), 1);
    EXPECT_LE(logBytes(file), static_cast<uintmax_t>(PrefsStore::kLogSizeLimit)) << "the file is cut back";
    ASSERT_TRUE(commitFrame(*store, ++frame));
    EXPECT_LE(store->logPages(), 3) << "the next commit writes near the start of the log";

    store.reset();
    EXPECT_EQ(logBytes(file), 0u) << "closing folds in and removes the log";
    StoreReader reader(file);
    EXPECT_EQ(reader.number("cash"), frame);
    EXPECT_EQ(reader.number("medipacks"), frame + 4);
}

// The worker's failure waits for the main thread, which owns the log: a later commit tells
// it, once however often the worker fails again, and the frames go on storing meanwhile.
TEST(PrefsCheckpoints, AFailedBackgroundCheckpointIsToldOnceAtACommit) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    PrefsOpenOptions options;
    options.vfs = test::FaultyVfs::kName;
    test::FaultyVfs& vfs = test::FaultyVfs::instance(); // registers it before the open
    Log log;
    auto store = PrefsStore::openFile(file, options);
    // A frame's commit in the log does not sync; only the checkpoints do.
    vfs.failAt(test::FaultOp::Sync, 1, true, SQLITE_IOERR_FSYNC);
    std::vector<std::string> told;
    int32_t frame = 0;
    auto commitAndListen = [&] {
        EXPECT_TRUE(commitFrame(*store, ++frame)) << "frame " << frame;
        for (std::string& line : log.takeLines())
            if (line.find("background checkpoint") != std::string::npos)
                told.push_back(std::move(line));
        return !told.empty();
    };
    ASSERT_TRUE(waitFor(commitAndListen)) << "no failed checkpoint was told";
    for (int i = 0; i < 3 * PrefsStore::kCheckpointPages; ++i)
        commitAndListen();
    EXPECT_GE(vfs.failed(), 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].starts_with("Prefs: background checkpoint of \"" + file.string() + "\" failed (")) << told[0];
    EXPECT_TRUE(told[0].ends_with("); the next one tries again")) << told[0];
    vfs.clear();
    store.reset();
    EXPECT_EQ(StoreReader(file).number("cash"), frame);
}

// Starting the log over syncs its header; a frame must never be the one to pay for it.
// The pauses let the worker fold in everything it may; a commit that then started the log
// over itself would show as a log that shrank.
TEST(PrefsCheckpoints, NoCommitStartsTheLogOverEvenWhenTheWorkerHasFoldedItIn) {
    TempFolder folder;
    auto store = PrefsStore::openFile(folder.file("prefs.db"), neverQuiet());
    int previous = 0;
    for (int32_t frame = 1; frame <= 3 * PrefsStore::kCheckpointPages; ++frame) {
        ASSERT_TRUE(commitFrame(*store, frame));
        ASSERT_GT(store->logPages(), previous) << "frame " << frame << " started the log over";
        previous = store->logPages();
        if (frame % 50 == 0)
            std::this_thread::sleep_for(30ms);
    }
    EXPECT_GE(store->backgroundCheckpoints(), 2);
    EXPECT_EQ(store->backgroundStartOvers(), 0);
}

TEST(PrefsCheckpoints, ALogThatOutrunsTheWorkerIsSaidOnceAndFoldedInWhereAStallDoesNotShow) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    Log log;
    auto store = PrefsStore::openFile(file, neverQuiet());
    int32_t frame = 0;
    // Back to back, with no pause for the worker, past the mark.
    while (store->logPages() < PrefsStore::kFallenBehindPages + 10)
        ASSERT_TRUE(commitFrame(*store, ++frame));
    const auto lines = log.takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("commits came too fast to fold it in"), std::string::npos) << lines[0];

    store->checkpointIfBehind();
    EXPECT_LE(logBytes(file), static_cast<uintmax_t>(PrefsStore::kLogSizeLimit));
    ASSERT_TRUE(commitFrame(*store, ++frame));
    EXPECT_LE(store->logPages(), 3);
    EXPECT_TRUE(log.takeLines().empty());
    StoreReader reader(file);
    EXPECT_EQ(reader.number("cash"), frame);
}

TEST(PrefsCheckpoints, CommitsThatNeverPauseStillFindTheLogBounded) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    PrefsOpenOptions options = neverQuiet();
    options.logPagesCap = PrefsStore::kFallenBehindPages + 100;
    auto store = PrefsStore::openFile(file, options);
    int most = 0;
    for (int32_t frame = 1; frame <= 3 * options.logPagesCap; ++frame) {
        ASSERT_TRUE(commitFrame(*store, frame));
        most = std::max(most, store->logPages());
        // A log frame is a page and its 24-byte header.
        ASSERT_LE(logBytes(file), static_cast<uintmax_t>(options.logPagesCap + 8) * (4096 + 24)) << "frame " << frame;
    }
    EXPECT_LE(most, options.logPagesCap);
    StoreReader reader(file);
    EXPECT_EQ(reader.number("cash"), 3 * options.logPagesCap);
}

TEST(PrefsCheckpoints, ASceneLoadFoldsInTheLog) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    EngineOptions options;
    options.prefs = Prefs::openFile(file, neverQuiet());
    Engine engine(std::move(options));
    engine.registerScene("Next", [](Engine&) {});
    for (int32_t frame = 1; logBytes(file) < PrefsStore::kLogSizeLimit + kSlack; ++frame) {
        ASSERT_LT(frame, 100 * kPastTheCut);
        // Outside the frame each write commits at once.
        for (const std::string& key : kKeys)
            engine.prefs().setInt(key, frame);
        engine.step(1.0 / 60.0);
    }
    engine.loadScene("Next");
    engine.step(1.0 / 60.0);
    EXPECT_LE(logBytes(file), static_cast<uintmax_t>(PrefsStore::kLogSizeLimit));
}

TEST(PrefsCheckpoints, ALogLeftByAKilledRunIsFoldedInAtOpen) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    {
        // Another connection that never closes cleanly leaves its log: copy the files
        // while it is open, as a kill would leave them.
        auto store = PrefsStore::openFile(file);
        for (int32_t frame = 1; frame <= 50; ++frame)
            ASSERT_TRUE(commitFrame(*store, frame));
        std::filesystem::copy_file(file, folder.file("killed.db"));
        std::filesystem::copy_file(file.string() + "-wal", folder.file("killed.db-wal"));
    }
    const auto killed = folder.file("killed.db");
    ASSERT_GT(logBytes(killed), 8192u);
    auto store = PrefsStore::openFile(killed);
    // Started over with one commit, so that no frame writes the new log's header.
    EXPECT_EQ(store->logPages(), 1);
    // The database file alone holds what the log held.
    std::filesystem::copy_file(killed, folder.file("folded.db"));
    StoreReader reader(folder.file("folded.db"));
    EXPECT_EQ(reader.number("cash"), 50);
}

} // namespace
} // namespace vexo
