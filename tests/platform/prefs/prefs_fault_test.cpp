// The store under I/O faults: every failing read, write, sync or lock of a frame that spends
// and grants, once or from then on, and a full disk. A fault may cost the frame's commit,
// never a crash or half a purchase, and the store takes the changes once it is gone.
#include "platform/prefs/prefs.h"

#include "platform/base/log.h"
#include "platform/prefs/prefs_test_support.h"
#include "support/faulty_vfs.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace vexo {
namespace {

using prefs_test::StoreReader;
using prefs_test::TempFolder;
using test::FaultOp;
using test::FaultyVfs;

struct Fault {
    const char* name;
    FaultOp op;
    bool persistent;
    int code;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

const Fault kFaults[] = {
    {"ReadOnce", FaultOp::Read, false, SQLITE_IOERR_READ},
    {"ReadFromThenOn", FaultOp::Read, true, SQLITE_IOERR_READ},
    {"WriteOnce", FaultOp::Write, false, SQLITE_IOERR_WRITE},
    {"WriteFromThenOn", FaultOp::Write, true, SQLITE_IOERR_WRITE},
    {"FullDisk", FaultOp::Write, true, SQLITE_FULL},
    {"SyncOnce", FaultOp::Sync, false, SQLITE_IOERR_FSYNC},
    {"SyncFromThenOn", FaultOp::Sync, true, SQLITE_IOERR_FSYNC},
    {"LockOnce", FaultOp::Lock, false, SQLITE_IOERR_LOCK},
    {"LockFromThenOn", FaultOp::Lock, true, SQLITE_IOERR_LOCK},
};

const PrefsOpenOptions kFaulty{std::chrono::milliseconds(20), FaultyVfs::kName};

// A purchase: the price leaves the balance and the item arrives, in one frame.
void buy(Prefs& prefs) {
    prefs.beginFrame();
    prefs.setInt("TotalCash", prefs.getInt("TotalCash") - 30);
    prefs.setInt("Owned", prefs.getInt("Owned") + 1);
    prefs.setString("Receipt", std::string(2000, 'r'));
    prefs.endFrame();
}

// Both halves of each purchase, or neither.
void expectWholePurchases(StoreReader& reader, const std::string& when) {
    const auto cash = reader.number("TotalCash");
    const auto owned = reader.number("Owned");
    ASSERT_TRUE(cash && owned) << when;
    EXPECT_EQ(*cash, 300 - 30 * *owned) << when;
    EXPECT_EQ(reader.integrityCheck(), "ok") << when;
}

class PrefsIoFault : public testing::TestWithParam<Fault> {};

// How many operations of `op` a purchase does, seen through the VFS.
int operationsOfAPurchase(FaultOp op) {
    TempFolder folder;
    auto prefs = Prefs::openFile(folder.file("prefs.db"), kFaulty);
    prefs->setInt("TotalCash", 300);
    prefs->setInt("Owned", 0);
    FaultyVfs::instance().count(op);
    buy(*prefs);
    return FaultyVfs::instance().seen();
}

TEST_P(PrefsIoFault, CostsAtMostTheFrameAndTheNextCommitStoresIt) {
    const Fault& fault = GetParam();
    FaultyVfs& vfs = FaultyVfs::instance();
    // A fault past the purchase's own operations lands in the commit that follows it.
    const int operations = std::max(operationsOfAPurchase(fault.op), 1) + 1;
    int failedCommits = 0;
    for (int nth = 1; nth <= operations; ++nth) {
        const std::string when = std::string(fault.name) + " at operation " + std::to_string(nth);
        TempFolder folder;
        const auto file = folder.file("prefs.db");
        Log log;
        {
            auto prefs = Prefs::openFile(file, kFaulty);
            prefs->setInt("TotalCash", 300);
            prefs->setInt("Owned", 0);
            ASSERT_FALSE(prefs->isPending("TotalCash")) << when;
            log.takeLines();

            vfs.failAt(fault.op, nth, fault.persistent, fault.code);
            buy(*prefs);
            buy(*prefs);
            EXPECT_EQ(prefs->getInt("TotalCash"), 240) << when << ": the game goes on with its values";
            EXPECT_EQ(prefs->getInt("Owned"), 2) << when;
            const auto lines = log.takeLines();
            const bool logged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                return line.starts_with("Prefs: commit failed (");
            });
            failedCommits += logged ? 1 : 0;
            if (!prefs->lastSave()) {
                EXPECT_TRUE(prefs->isPending("Owned")) << when;
                EXPECT_TRUE(logged) << when << ": a failed commit is logged";
            }
            {
                StoreReader reader(file);
                expectWholePurchases(reader, when + ", during the fault");
            }

            vfs.clear();
            prefs->beginFrame();
            prefs->endFrame();
            EXPECT_TRUE(prefs->lastSave().ok()) << when << ": the first frame after the fault stores everything";
            EXPECT_FALSE(prefs->isPending("Owned")) << when;
        }
        StoreReader reader(file);
        expectWholePurchases(reader, when + ", after the fault");
        EXPECT_EQ(reader.number("Owned"), 2) << when;
    }
    vfs.clear();
    // Reads and locks also come before the log; a fault that never costs a commit would
    // mean the walk missed the commit's own operations.
    if (fault.op == FaultOp::Write || fault.op == FaultOp::Lock) {
        EXPECT_GT(failedCommits, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PrefsFaults, PrefsIoFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

// A read that fails while the store opens is no sign of damage: the file stays where it is
// and the next run reads it whole.
TEST(PrefsIoFaultAtOpen, AFailedReadNeverMovesTheStoreAside) {
    FaultyVfs& vfs = FaultyVfs::instance();
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    {
        auto prefs = Prefs::openFile(file, kFaulty);
        prefs->setInt("TotalCash", 300);
        prefs->setInt("Owned", 0);
        buy(*prefs);
    }
    vfs.count(FaultOp::Read);
    Prefs::openFile(file, kFaulty).reset();
    const int reads = vfs.seen();
    ASSERT_GT(reads, 0);
    for (int nth = 1; nth <= reads; ++nth) {
        for (const bool persistent : {false, true}) {
            const std::string when = "read " + std::to_string(nth) + (persistent ? " and later" : " once");
            Log log;
            vfs.failAt(FaultOp::Read, nth, persistent, SQLITE_IOERR_READ);
            {
                auto prefs = Prefs::openFile(file, kFaulty);
                const int32_t owned = prefs->getInt("Owned", -1);
                EXPECT_TRUE(owned == 1 || owned == -1) << when;
                if (owned == 1) {
                    EXPECT_EQ(prefs->getInt("TotalCash"), 270) << when;
                }
            }
            vfs.clear();
            for (const std::string& line : log.takeLines())
                EXPECT_EQ(line.find("moved aside"), std::string::npos) << when << ": " << line;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << when << ": " << entry.path();
            auto reopened = Prefs::openFile(file, kFaulty);
            EXPECT_EQ(reopened->getInt("Owned"), 1) << when;
            EXPECT_EQ(reopened->getInt("TotalCash"), 270) << when;
        }
    }
}

// A full disk at open: the store still starts, and the game on its cache.
TEST(PrefsIoFaultAtOpen, AStoreThatCannotBeCreatedKeepsTheGameInMemory) {
    FaultyVfs& vfs = FaultyVfs::instance();
    TempFolder folder;
    vfs.failAt(FaultOp::Write, 1, true, SQLITE_FULL);
    Log log;
    auto prefs = Prefs::openFile(folder.file("prefs.db"), kFaulty);
    buy(*prefs);
    EXPECT_EQ(prefs->getInt("Owned"), 1);
    vfs.clear();
    EXPECT_FALSE(log.takeLines().empty());
}

} // namespace
} // namespace vexo
