#include "platform/prefs/prefs_store.h"

#include "platform/prefs/prefs_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace vexo {
namespace {

using prefs_test::StoreReader;
using prefs_test::TempFolder;

const std::string kKeys[] = {"cash", "coins", "experience", "spins", "medipacks"};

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

TEST(PrefsCheckpoints, TheLogIsFoldedInOffTheFrameAndStartsOver) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    auto store = PrefsStore::openFile(file);
    int32_t frame = 0;
    while (store->logPages() < PrefsStore::kCheckpointPages) {
        ASSERT_TRUE(commitFrame(*store, ++frame));
        ASSERT_LT(frame, 100 * PrefsStore::kCheckpointPages) << "commits do not reach the log";
    }
    // Each commit past the mark asks again; once the worker has caught up, the next commit
    // writes at the start of the log.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (store->logPages() >= PrefsStore::kCheckpointPages) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the log never started over";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(commitFrame(*store, ++frame));
    }
    EXPECT_GE(store->backgroundCheckpoints(), 1);
    EXPECT_LE(logBytes(file), static_cast<uintmax_t>(PrefsStore::kLogSizeLimit) + 64 * 1024)
        << "the log file is cut back when it starts over";

    store.reset();
    EXPECT_EQ(logBytes(file), 0u) << "closing folds in and removes the log";
    StoreReader reader(file);
    EXPECT_EQ(reader.number("cash"), frame);
    EXPECT_EQ(reader.number("medipacks"), frame + 4);
}

TEST(PrefsCheckpoints, ALogThatOutrunsTheWorkerStopsAtItsBound) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    auto store = PrefsStore::openFile(file);
    int largest = 0;
    // Back to back, with no pause for the worker, well past the forced mark.
    for (int32_t frame = 1; frame <= PrefsStore::kForcedCheckpointPages * 3 / 2; ++frame) {
        ASSERT_TRUE(commitFrame(*store, frame));
        largest = std::max(largest, store->logPages());
    }
    // A frame writes a page or two; the commit that passes the mark empties the log.
    const int bound = PrefsStore::kForcedCheckpointPages + 8;
    EXPECT_LE(largest, bound);
    EXPECT_LE(logBytes(file), static_cast<uintmax_t>(bound) * 4200);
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
    ASSERT_GT(logBytes(killed), 0u);
    auto store = PrefsStore::openFile(killed);
    EXPECT_EQ(store->logPages(), 0);
    EXPECT_EQ(logBytes(killed), 0u) << "folded in and emptied before the first frame";
    StoreReader reader(killed);
    EXPECT_EQ(reader.number("cash"), 50);
}

} // namespace
} // namespace vexo
