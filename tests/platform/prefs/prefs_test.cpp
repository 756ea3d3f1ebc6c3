/*
 * Checks what the preferences store returns, when its changes reach the file and what happens when
 * a commit fails. The typed-value tests run the same writes on a memory store and a file store,
 * and reopen the file store to read the values from disk. The frame and fault tests write through
 * Prefs and look at the file through StoreReader, a second connection that sees only committed
 * data and can also hold the write lock. In the fault tests the fault must end before the frame
 * that is expected to store the queued changes.
 */
#include "platform/prefs/prefs.h"

#include "platform/base/log.h"
#include "platform/prefs/prefs_test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <bit>
#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <thread>

namespace vexo {
namespace {

using prefs_test::StoreReader;
using prefs_test::TempFolder;

enum class StoreKind { Memory, File };

// PrintToStringParamName builds the test names from this output, so it may contain only characters
// that are valid in a test name.
void PrintTo(StoreKind kind, std::ostream* out) { *out << (kind == StoreKind::Memory ? "Memory" : "File"); }

// Sentinels that no case stores, so a default read is told apart from a stored value.
constexpr int32_t kIntDefault = -777;
constexpr float kFloatDefault = -7.25f;
constexpr std::string_view kStringDefault = "<default>";

// A sequence of writes and what key "k" should read as afterwards. At most one of the three
// optionals is set, and none means that the key must not exist.
struct TypedCase {
    const char* name;
    std::function<void(Prefs&)> write;
    std::optional<int32_t> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asString;
};

// Reads the key as all three types, because a value is visible only as the type it was last
// written with. After setInt of 42, getInt gives 42 while getFloat gives -7.25 and getString gives
// "<default>".
void expectReads(const Prefs& prefs, std::string_view key, const TypedCase& c) {
    const bool stored = c.asInt || c.asFloat || c.asString;
    EXPECT_EQ(prefs.hasKey(key), stored);
    EXPECT_EQ(prefs.getInt(key, kIntDefault), c.asInt.value_or(kIntDefault));
    // Comparing bits tells -0 from +0, which compare equal as floats.
    EXPECT_EQ(std::bit_cast<uint32_t>(prefs.getFloat(key, kFloatDefault)),
              std::bit_cast<uint32_t>(c.asFloat.value_or(kFloatDefault)));
    EXPECT_EQ(prefs.getString(key, kStringDefault), c.asString.value_or(std::string(kStringDefault)));
}

const std::vector<TypedCase>& typedCases() {
    // In an entry, empty braces mean "reads as the default", while "" is a stored empty string, so
    // hasKey must be true for it. Strings with a zero byte are given an explicit length, as a
    // plain literal would be cut at that byte.
    static const std::vector<TypedCase> cases = {
        {"missing", [](Prefs&) {}, {}, {}, {}},
        {"int", [](Prefs& p) { p.setInt("k", 42); }, 42, {}, {}},
        {"intMin", [](Prefs& p) { p.setInt("k", std::numeric_limits<int32_t>::min()); },
         std::numeric_limits<int32_t>::min(), {}, {}},
        {"intMax", [](Prefs& p) { p.setInt("k", std::numeric_limits<int32_t>::max()); },
         std::numeric_limits<int32_t>::max(), {}, {}},
        {"float", [](Prefs& p) { p.setFloat("k", 0.1f); }, {}, 0.1f, {}},
        {"string", [](Prefs& p) { p.setString("k", "hello"); }, {}, {}, "hello"},
        {"emptyStringIsAValue", [](Prefs& p) { p.setString("k", ""); }, {}, {}, ""},
        {"stringWithZeroByte", [](Prefs& p) { p.setString("k", std::string_view("a\0b", 3)); }, {}, {},
         std::string("a\0b", 3)},
        {"intLooksLikeText", [](Prefs& p) { p.setString("k", "12"); }, {}, {}, "12"},
        {"floatReplacesInt", [](Prefs& p) { p.setInt("k", 1); p.setFloat("k", 2.5f); }, {}, 2.5f, {}},
        {"intReplacesString", [](Prefs& p) { p.setString("k", "x"); p.setInt("k", 3); }, 3, {}, {}},
        {"deleted", [](Prefs& p) { p.setInt("k", 5); p.deleteKey("k"); }, {}, {}, {}},
        {"setAfterDelete", [](Prefs& p) { p.setInt("k", 5); p.deleteKey("k"); p.setString("k", "back"); }, {}, {},
         "back"},
        {"deleteAll", [](Prefs& p) { p.setInt("k", 5); p.setInt("other", 6); p.deleteAll(); }, {}, {}, {}},
        {"setAfterDeleteAll", [](Prefs& p) { p.deleteAll(); p.setInt("k", 8); }, 8, {}, {}},
        {"deleteOtherKey", [](Prefs& p) { p.setInt("k", 9); p.deleteKey("kk"); p.deleteKey(""); }, 9, {}, {}},
    };
    return cases;
}

class PrefsTypedValues : public testing::TestWithParam<StoreKind> {
protected:
    // For the file kind every call opens the same path, so a second call reads what the first
    // store left on disk. The tests reopen only for that kind.
    std::unique_ptr<Prefs> open() {
        return GetParam() == StoreKind::Memory ? Prefs::inMemory() : Prefs::openFile(m_folder.file("prefs.db"));
    }
    TempFolder m_folder;
};

TEST_P(PrefsTypedValues, ReadsFollowTheLastWriteAndItsType) {
    for (const TypedCase& c : typedCases()) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so the file of the previous case has to go or its "k" would
        // leak into this one. In the first round, and for the memory kind, there is nothing to
        // remove and the call does nothing.
        std::filesystem::remove(m_folder.file("prefs.db"));
        {
            auto prefs = open();
            c.write(*prefs);
            expectReads(*prefs, "k", c);
        }
        if (GetParam() == StoreKind::File) {
            SCOPED_TRACE("after reopening");
            // The reopened store is a temporary that lives until expectReads returns. The first
            // store is already closed, since its block has ended.
            expectReads(*open(), "k", c);
        }
    }
}

TEST_P(PrefsTypedValues, KeysAreExactByteStrings) {
    // Pairs that a careless comparison would merge: different case, a trailing space, and two keys
    // that differ only after a zero byte. Each key stores its own index, so if "k" and "K" were
    // one key, "k" would read 2 instead of 1.
    const std::vector<std::string> keys = {"", "k", "K", "k ", "Gun1Level", "Gun1level", "名前",
                                           std::string("a\0b", 3), std::string("a\0c", 3)};
    auto expectAll = [&](const Prefs& prefs) {
        for (size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(prefs.getInt(keys[i], -1), static_cast<int32_t>(i)) << "key #" << i;
    };
    {
        auto prefs = open();
        for (size_t i = 0; i < keys.size(); ++i)
            prefs->setInt(keys[i], static_cast<int32_t>(i));
        expectAll(*prefs);
    }
    if (GetParam() == StoreKind::File)
        expectAll(*open());
}

TEST_P(PrefsTypedValues, FloatsKeepEveryBit) {
    // Values that are easily lost on the way through text, a double or a float comparison: both
    // zeros, the smallest denormal, the infinities and NaNs with different payload bits.
    const std::vector<uint32_t> patterns = {
        std::bit_cast<uint32_t>(0.1f), std::bit_cast<uint32_t>(-0.0f), std::bit_cast<uint32_t>(0.0f),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min()),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::lowest()),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::infinity()),
        std::bit_cast<uint32_t>(-std::numeric_limits<float>::infinity()),
        0x7fc00000u, // quiet NaN
        0x7fc00123u, // NaN with a payload
        0xffc00001u, // negative NaN
        0x7f800001u, // signalling NaN
    };
    auto key = [](size_t i) { return std::string("f").append(std::to_string(i)); };
    {
        auto prefs = open();
        for (size_t i = 0; i < patterns.size(); ++i) {
            // +0 first, so the store must not take -0 or a NaN for "unchanged".
            prefs->setFloat(key(i), 0.0f);
            prefs->setFloat(key(i), std::bit_cast<float>(patterns[i]));
            // A NaN is not equal to itself, so only a comparison of the bits can succeed for those
            // patterns.
            EXPECT_EQ(std::bit_cast<uint32_t>(prefs->getFloat(key(i))), patterns[i]) << key(i);
        }
    }
    if (GetParam() == StoreKind::File) {
        // The first store went out of scope with its block, so these bits were read back from the
        // file.
        auto prefs = open();
        for (size_t i = 0; i < patterns.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint32_t>(prefs->getFloat(key(i))), patterns[i]) << key(i) << " after reopening";
    }
}

INSTANTIATE_TEST_SUITE_P(PrefsStores, PrefsTypedValues, testing::Values(StoreKind::Memory, StoreKind::File),
                         testing::PrintToStringParamName());

// A second connection reads the file as a process started after a crash would.
class PrefsFrames : public testing::Test {
protected:
    // The store and the reader both take their path from here, so they look at the same file.
    std::filesystem::path file() const { return m_folder.file("prefs.db"); }
    TempFolder m_folder;
};

TEST_F(PrefsFrames, WritesOutsideAFrameCommitAtOnce) {
    auto prefs = Prefs::openFile(file());
    StoreReader reader(file());
    ASSERT_TRUE(reader.isOpen());

    // The reader is asked right after each call with no frame or save between, so every write must
    // be committed by the time it returns.
    prefs->setInt("coins", 10);
    EXPECT_EQ(reader.number("coins"), 10);
    prefs->setString("name", "x");
    EXPECT_EQ(reader.text("name"), "x");
    prefs->deleteKey("coins");
    EXPECT_EQ(reader.number("coins"), std::nullopt);
    prefs->deleteAll();
    EXPECT_EQ(reader.rowCount(), 0);

    // Between frames too.
    prefs->beginFrame();
    // An empty frame must leave the store in the state where a write commits at once; if the frame
    // stayed open, the next write would be held back.
    prefs->endFrame();
    prefs->setInt("coins", 11);
    EXPECT_EQ(reader.number("coins"), 11);
}

TEST_F(PrefsFrames, WritesInsideAFrameLandTogetherAtItsEnd) {
    auto prefs = Prefs::openFile(file());
    StoreReader reader(file());
    prefs->setInt("coins", 100);
    prefs->setInt("oldItem", 1);

    // Changes, adds and deletes in one frame, so that a commit of only some of them would show up
    // as a mix of the old and new state.
    prefs->beginFrame();
    prefs->setInt("coins", 40);
    prefs->setInt("sword", 1);
    prefs->setString("note", "bought");
    prefs->deleteKey("oldItem");
    // The cache sees the frame at once; the file still holds the state before it.
    EXPECT_EQ(prefs->getInt("coins"), 40);
    EXPECT_FALSE(prefs->hasKey("oldItem"));
    // The reader still gets 100, no "sword" and the old item, which is what a process started
    // after a crash in mid-frame would find.
    EXPECT_EQ(reader.number("coins"), 100);
    EXPECT_EQ(reader.number("sword"), std::nullopt);
    EXPECT_EQ(reader.number("oldItem"), 1);
    prefs->endFrame();

    EXPECT_EQ(reader.number("coins"), 40);
    EXPECT_EQ(reader.number("sword"), 1);
    EXPECT_EQ(reader.text("note"), "bought");
    EXPECT_EQ(reader.number("oldItem"), std::nullopt);
}

TEST_F(PrefsFrames, SeveralWritesToOneKeyInAFrameEndAsTheLast) {
    auto prefs = Prefs::openFile(file());
    StoreReader reader(file());
    prefs->setInt("gone", 1);

    prefs->beginFrame();
    // "x" goes through 1, 2, 3.5 and deleted to 4, and only 4 may reach the file, with the int
    // type of the last write.
    prefs->setInt("x", 1);
    prefs->setInt("x", 2);
    prefs->setFloat("x", 3.5f);
    prefs->deleteKey("x");
    prefs->setInt("x", 4);
    // "gone" already has a row, so the delete has to win over the write before it and remove that
    // row. "never" has none, so setting and deleting it must leave nothing behind.
    prefs->setInt("gone", 2);
    prefs->deleteKey("gone");
    prefs->setInt("never", 1);
    prefs->deleteKey("never");
    prefs->endFrame();

    EXPECT_EQ(reader.number("x"), 4);
    EXPECT_EQ(reader.number("gone"), std::nullopt);
    // Only "x" is left, which also proves that no row for "never" was written.
    EXPECT_EQ(reader.rowCount(), 1);
}

TEST_F(PrefsFrames, DeleteAllInAFrameKeepsOnlyLaterWrites) {
    auto prefs = Prefs::openFile(file());
    StoreReader reader(file());
    prefs->setInt("a", 1);
    prefs->setInt("b", 2);

    prefs->beginFrame();
    // Written before deleteAll, so it must be dropped with the stored rows, while "c" comes after
    // it and survives.
    prefs->setInt("a", 5);
    prefs->deleteAll();
    prefs->setInt("c", 3);
    // The file still has "a" and "b" here: deleteAll waits for the end of the frame like any other
    // change.
    EXPECT_EQ(reader.rowCount(), 2);
    prefs->endFrame();

    EXPECT_EQ(reader.rowCount(), 1);
    EXPECT_EQ(reader.number("c"), 3);
    EXPECT_FALSE(prefs->hasKey("a"));
}

TEST_F(PrefsFrames, SaveAndDestructionCommitAFrameEarly) {
    auto prefs = Prefs::openFile(file());
    StoreReader reader(file());

    prefs->beginFrame();
    prefs->setInt("saved", 1);
    // Commits what the frame has collected so far, so a reader can see part of a frame once save()
    // has been called.
    EXPECT_TRUE(prefs->save().ok());
    EXPECT_EQ(reader.number("saved"), 1);
    // save() does not end the frame: later writes still wait for endFrame.
    prefs->setInt("later", 2);
    EXPECT_EQ(reader.number("later"), std::nullopt);

    // The frame is still open, so this shows that destruction commits changes even when endFrame
    // was not called.
    prefs.reset();
    EXPECT_EQ(reader.number("later"), 2);
}

TEST_F(PrefsFrames, RewritingTheStoredValueWritesNothing) {
    auto prefs = Prefs::openFile(file());
    prefs->setInt("a", 1);
    StoreReader reader(file());
    // The reader holds the write lock, so any commit would fail and log.
    ASSERT_EQ(reader.exec("BEGIN IMMEDIATE"), 0);
    Log log;
    // Three ways of changing nothing: the same value outside a frame, deleting a key that does not
    // exist, and the same value inside a frame.
    prefs->setInt("a", 1);
    prefs->deleteKey("missing");
    prefs->beginFrame();
    prefs->setInt("a", 1);
    prefs->endFrame();
    EXPECT_TRUE(log.takeLines().empty());
    reader.exec("ROLLBACK");
}

// A commit the store refuses keeps every change and retries it at the next commit.
struct CommitFault {
    const char* name;
    // Makes commits fail; returns what ends the fault.
    std::function<std::function<void()>(StoreReader&)> start;
    std::string bigValue; // written in the failing frame
    // A later frame's small change is stored alone while the failing frame is kept out.
    bool laterFramesStored;
};

// A short wait for a held lock, so that each failed commit returns quickly.
const PrefsOpenOptions kQuickBusy{std::chrono::milliseconds(20), {}};

void PrintTo(const CommitFault& fault, std::ostream* out) { *out << fault.name; }

class PrefsFailedCommit : public testing::TestWithParam<CommitFault> {
protected:
    TempFolder m_folder;
};

const CommitFault kCommitFaults[] = {
    {"LockedByAnotherConnection",
     [](StoreReader& reader) -> std::function<void()> {
         // EXPECT is used because ASSERT returns without a value and so does not compile in a
         // function that returns one.
         EXPECT_EQ(reader.exec("BEGIN IMMEDIATE"), 0);
         // The reader is captured by reference, so it has to outlive the returned function; in the
         // test it is declared before the fault starts.
         return [&reader] { reader.exec("ROLLBACK"); };
     },
     "small", false},
    {"FileSizeLimit",
     [](StoreReader&) -> std::function<void()> {
         // Writes past the limit fail with EFBIG, as on a full disk; the signal would kill us.
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         const rlim_t saved = limit.rlim_cur;
         // Ignored before the limit is lowered, because the default action of SIGXFSZ ends the
         // process.
         const auto savedHandler = signal(SIGXFSZ, SIG_IGN);
         // The limit is 262144 bytes and the item of this case has 1048576, so the frame that
         // holds it cannot fit, while a small later change can.
         limit.rlim_cur = 256 * 1024;
         setrlimit(RLIMIT_FSIZE, &limit);
         return [saved, savedHandler] {
             rlimit restored{};
             // Reads the current limits again so that only the soft limit is put back and the hard
             // one is passed on unchanged. The signal handler is restored last, once large writes
             // are allowed again.
             getrlimit(RLIMIT_FSIZE, &restored);
             restored.rlim_cur = saved;
             setrlimit(RLIMIT_FSIZE, &restored);
             signal(SIGXFSZ, savedHandler);
         };
     },
     std::string(1024 * 1024, 'z'), true},
};

// One frame fails, a small one follows during the fault, and an empty one follows after it. The
// two faults differ in the fate of the small frame: a lock keeps it out as well, a size limit lets
// it through.
TEST_P(PrefsFailedCommit, KeepsValuesAndRetriesUntilStored) {
    const CommitFault& fault = GetParam();
    const auto file = m_folder.file("prefs.db");
    auto prefs = Prefs::openFile(file, kQuickBusy);
    // Committed before the fault, so 100 is the old value the file must keep while the cache
    // already says 40.
    prefs->setInt("coins", 100);
    StoreReader reader(file);
    Log log;

    const auto stopFault = fault.start(reader);
    prefs->beginFrame();
    prefs->setInt("coins", 40);
    prefs->setString("item", fault.bigValue);
    prefs->endFrame();
    prefs->beginFrame();
    prefs->setInt("second", 2);
    prefs->endFrame();
    // Taken while the fault still lasts, so the line about recovery cannot be among them.
    const auto failed = log.takeLines();
    stopFault();

    ASSERT_EQ(failed.size(), 1u) << "one line for the whole run of failures";
    EXPECT_TRUE(failed[0].starts_with("Prefs: commit failed (")) << failed[0];
    // The count is from the first failure, when "coins" and "item" were waiting; "second" was set
    // only afterwards.
    EXPECT_NE(failed[0].find("2 pending changes are kept"), std::string::npos) << failed[0];
    EXPECT_EQ(prefs->getInt("coins"), 40);
    // Compared as a boolean so that a failure does not print a megabyte of text.
    EXPECT_TRUE(prefs->getString("item") == fault.bigValue);
    EXPECT_EQ(reader.number("coins"), 100) << "nothing of the failed frames is stored";
    EXPECT_EQ(reader.number("second"), fault.laterFramesStored ? std::optional<int64_t>(2) : std::nullopt);
    EXPECT_TRUE(prefs->isPending("coins"));
    // A change is pending exactly when it is not in the file, so this is the reverse of the
    // previous check on the reader.
    EXPECT_EQ(prefs->isPending("second"), !fault.laterFramesStored);
    // Holds for both faults: even when the small frame was stored, lastSave() still reports an
    // error while the larger one is waiting.
    EXPECT_FALSE(prefs->lastSave().ok());

    // An empty frame is enough to retry.
    prefs->beginFrame();
    prefs->endFrame();
    // The recovery is logged as a single line for all the changes that were waiting, not one for
    // each.
    EXPECT_EQ(log.takeLines(), std::vector<std::string>{"Prefs: commit succeeded again; pending changes are stored"});
    EXPECT_EQ(reader.number("coins"), 40);
    EXPECT_TRUE(reader.text("item") == fault.bigValue);
    EXPECT_EQ(reader.number("second"), 2);
    EXPECT_FALSE(prefs->isPending("coins"));
    EXPECT_TRUE(prefs->lastSave().ok());
}

INSTANTIATE_TEST_SUITE_P(PrefsFaults, PrefsFailedCommit, testing::ValuesIn(kCommitFaults),
                         [](const testing::TestParamInfo<CommitFault>& info) { return info.param.name; });

// Another process holding the write lock for a moment delays the commit; it does not fail.
TEST(PrefsBusyStore, ALockHeldBrieflyElsewhereIsWaitedFor) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    auto prefs = Prefs::openFile(file);
    StoreReader reader(file);
    ASSERT_EQ(reader.exec("BEGIN IMMEDIATE"), 0);
    // The thread uses the same reader as the test, so the test does not touch it again until
    // join() has returned.
    std::thread holder([&reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        reader.exec("ROLLBACK");
    });
    Log log;
    // Blocks while the lock is held. The store's default waiting time has to be longer than the
    // 300 ms of the holder for this to succeed.
    prefs->setInt("locked", 77);
    holder.join();
    EXPECT_FALSE(prefs->isPending("locked"));
    EXPECT_TRUE(prefs->lastSave().ok());
    EXPECT_TRUE(log.takeLines().empty());
    EXPECT_EQ(reader.number("locked"), 77);
}

// A lock another process keeps is waited for once; the frames after that go on without
// waiting while their changes stay queued, and they are stored once the lock is let go.
TEST(PrefsBusyStore, ALockHeldForLongIsWaitedForOnceAndFramesGoOn) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kBusy = std::chrono::milliseconds(1500);
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    auto prefs = Prefs::openFile(file, PrefsOpenOptions{kBusy, {}});
    StoreReader reader(file);
    ASSERT_EQ(reader.exec("BEGIN IMMEDIATE"), 0);
    Log log;
    // Runs a whole frame and returns how long it took, which is the only way to see from outside
    // whether the commit waited for the lock.
    const auto frame = [&prefs](int value) {
        const auto start = Clock::now();
        prefs->beginFrame();
        prefs->setInt("frame", value);
        prefs->endFrame();
        return Clock::now() - start;
    };
    EXPECT_GE(frame(1), kBusy) << "the first commit waits the whole time-out";
    Clock::duration later{};
    // Five more frames run under the same lock. Waiting in each would take 5 * 1500 = 7500 ms,
    // while their sum has to stay below a single wait of 1500 ms.
    for (int i = 2; i <= 6; ++i)
        later += frame(i);
    // Waiting again would take five time-outs.
    EXPECT_LT(later, kBusy) << "later frames do not wait for the lock";
    EXPECT_TRUE(prefs->isPending("frame"));
    EXPECT_EQ(prefs->lastSave().error(), "database is locked");
    EXPECT_EQ(log.takeLines().size(), 1u) << "one line for the whole run of failures";

    reader.exec("ROLLBACK");
    // The lock is gone, so this frame commits without waiting and clears the state in which waits
    // are skipped.
    frame(7);
    EXPECT_FALSE(prefs->isPending("frame"));
    EXPECT_EQ(reader.number("frame"), 7);

    // Once stored again, a lock held briefly is waited for as before.
    ASSERT_EQ(reader.exec("BEGIN IMMEDIATE"), 0);
    std::thread holder([&reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reader.exec("ROLLBACK");
    });
    // The lock lasts about 200 ms, well under the 1500 ms limit. If the store still skipped its
    // wait, this commit would fail at once and "frame" would stay pending.
    frame(8);
    holder.join();
    EXPECT_FALSE(prefs->isPending("frame"));
    EXPECT_EQ(reader.number("frame"), 8);
}

TEST(PrefsFailedCommitAtExit, LosingChangesIsLogged) {
    TempFolder folder;
    auto prefs = Prefs::openFile(folder.file("prefs.db"), kQuickBusy);
    StoreReader reader(folder.file("prefs.db"));
    // The reader keeps this lock to the end of the test, so both the commit at endFrame and the
    // one at destruction are refused.
    ASSERT_EQ(reader.exec("BEGIN IMMEDIATE"), 0);
    Log log;
    prefs->beginFrame();
    prefs->setInt("a", 1);
    prefs->setInt("b", 1);
    prefs->setInt("c", 1);
    prefs->endFrame();
    prefs->beginFrame();
    // "c" was set in the refused frame and is deleted in the next one. It counts as one change in
    // its latest state, so the total is 3 and not 4.
    prefs->deleteKey("c");
    prefs.reset();
    const auto lines = log.takeLines();
    // The first line reports the refused commit and the second the loss at exit; the repeated
    // failure at exit adds no commit line of its own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Prefs: 3 changes could not be stored and are lost: a, b, c (deleted)");
}

} // namespace
} // namespace vexo
