/*
 * Puts a damaged, foreign, newer or unusable file where the store belongs, opens it with
 * Prefs::openFile and checks the outcome through the log lines, the files left on disk and the
 * values read back. A damaged file has to be moved aside byte for byte and replaced by a fresh
 * store, while a newer schema or a path that cannot be opened is left alone and values stay in
 * memory. Many log lines are compared word for word, so a change of wording in the store must be
 * repeated here. Stores are closed by scope or reset() before their exit messages are read.
 */
#include "platform/prefs/prefs.h"

#include "platform/base/log.h"
#include "platform/prefs/broken_file.h"
#include "platform/prefs/prefs_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>

namespace vexo {
namespace {

using prefs_test::readFileBytes;
using prefs_test::StoreReader;
using prefs_test::TempFolder;
using prefs_test::writeFileBytes;

// The seed fixes the sequence, since the standard defines the output of std::mt19937, so a damage
// case writes the same bytes on every run.
std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// A failed ASSERT leaves only this helper: the calling test is marked as failed but carries on, so
// later failures there may just follow from this one.
void runSql(const std::filesystem::path& file, const std::string& sql) {
    if (!std::filesystem::exists(file))
        writeFileBytes(file, ""); // an empty file is an empty database
    StoreReader db(file);
    ASSERT_TRUE(db.isOpen());
    ASSERT_EQ(db.exec(sql), SQLITE_OK) << sql;
}

// A real store with enough rows to span several pages, closed so its WAL is folded in.
void writeFullStore(const std::filesystem::path& file) {
    auto prefs = Prefs::openFile(file);
    // Each write is outside a frame and so is a commit of its own. The values alone come to 300 *
    // 100 = 30000 bytes, more than seven blocks of 4096, which the page damage below depends on.
    for (int i = 0; i < 300; ++i)
        prefs->setString("key" + std::to_string(i), std::string(100, 'v'));
}

// One way to spoil the file at a given path, with the reason the open is expected to report.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    // Matched as a prefix, so "wrong schema: " accepts whatever detail follows, and an empty
    // reason accepts any text where the exact complaint depends on how SQLite meets the damage.
    const char* reason; // expected inside the log line's parentheses
};

// Without this, GoogleTest would print the struct as raw bytes in its failure messages.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"GarbageBytes", [](const auto& f) { writeFileBytes(f, randomBytes(8192, 1)); }, "file is not a database"},
    {"ShortText", [](const auto& f) { writeFileBytes(f, "hello"); }, "file is not a database"},
    {"GarbageWithSideFiles",
     [](const auto& f) {
         writeFileBytes(f, randomBytes(4096, 2));
         // Different seeds keep the main file, the WAL and the shared-memory file distinct, so a
         // mix-up between them while moving would show in the byte comparison.
         writeFileBytes(f.string() + "-wal", randomBytes(4096, 3));
         writeFileBytes(f.string() + "-shm", randomBytes(32768, 4));
     },
     "file is not a database"},
    {"OtherProgramsDatabase", [](const auto& f) { runSql(f, "CREATE TABLE scores (name TEXT, points INTEGER)"); },
     "not a preferences store"},
    {"OurIdWithoutTable", [](const auto& f) { runSql(f, "PRAGMA application_id = 1986361455; PRAGMA user_version = 1"); },
     "wrong schema: no such table: prefs"},
    {"OurIdWithWrongColumns",
     [](const auto& f) {
         // The ids are right and the table exists, but its columns are not the key, type and value
         // that the store's rows use, so checking ids and table name alone would let it pass.
         runSql(f, "CREATE TABLE prefs (name TEXT PRIMARY KEY, data);"
                   "PRAGMA application_id = 1986361455; PRAGMA user_version = 1");
     },
     "wrong schema: "},
    {"KeyWithoutUniqueness",
     [](const auto& f) {
         // The column names are right here; only the uniqueness of key is gone. Without it one key
         // could have several rows, and replacing a row by its key would no longer work.
         runSql(f, "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
                   "PRAGMA application_id = 1986361455; PRAGMA user_version = 1");
     },
     "wrong schema: "},
    {"SchemaVersionZero",
     [](const auto& f) {
         // The rows are sound and only the version is changed. Version 0 counts as damage, unlike
         // a version above the known one, which PrefsNewerSchema expects to be left in place.
         writeFullStore(f);
         runSql(f, "PRAGMA user_version = 0");
     },
     "unknown schema version 0"},
    {"DamagedPage",
     [](const auto& f) {
         writeFullStore(f);
         std::string bytes = readFileBytes(f);
         ASSERT_GT(bytes.size(), 4 * 4096u);
         // Overwrites bytes 8192 to 8255, the start of the third 4096-byte block, where SQLite
         // keeps a page's header. The replacement has the same length, so the file size stays the
         // same and only the content is wrong.
         bytes.replace(2 * 4096, 64, randomBytes(64, 5));
         writeFileBytes(f, bytes);
     },
     ""},
    {"Truncated",
     [](const auto& f) {
         writeFullStore(f);
         std::string bytes = readFileBytes(f);
         // The first half keeps the valid SQLite header, so the file still looks like a database
         // at its start while the pages after the cut are gone.
         writeFileBytes(f, bytes.substr(0, bytes.size() / 2));
     },
     ""},
};

// GoogleTest builds a new fixture for each case, so every damage gets its own folder and no moved
// file from another case can be found by mistake.
class PrefsDamagedFile : public testing::TestWithParam<Damage> {
protected:
    TempFolder m_folder;
};

TEST_P(PrefsDamagedFile, IsMovedAsideAndAFreshStoreStarts) {
    const auto file = m_folder.file("prefs.db");
    GetParam().make(file);
    // Both files are read before the open, because the open moves them and puts a new store under
    // the same name.
    const std::string damagedBytes = readFileBytes(file);
    const std::string walBytes = readFileBytes(file.string() + "-wal");

    Log log;
    {
        auto prefs = Prefs::openFile(file);
        // "key1" is one of the keys writeFullStore writes, so this also shows that a partly
        // readable store contributes none of its rows.
        EXPECT_FALSE(prefs->hasKey("key1"));
        prefs->setInt("fresh", 7);
    }
    const auto lines = log.takeLines();
    // The store is closed by now, so the single line also rules out a failed commit or a loss
    // reported at exit. The conditional keeps lines[0] from being read when there is no line.
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
    const std::string expectedStart = "Prefs: damaged store \"" + file.string() + "\" (" + GetParam().reason;
    EXPECT_TRUE(lines[0].starts_with(expectedStart)) << lines[0];
    // The leading parenthesis closes the reason, so the marker is found only after the whole
    // reason text.
    const std::string movedMarker = ") moved aside to \"" + file.string() + ".broken-";
    const size_t moved = lines[0].find(movedMarker);
    ASSERT_NE(moved, std::string::npos) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\"; starting with fresh preferences")) << lines[0];

    // The marker also contains the start of the path, so only its 18 characters of wording are
    // skipped. If it is found at index 60, the path starts at 78 and runs to the next quote, which
    // includes the time stamp and any counter.
    const size_t pathStart = moved + std::string_view(") moved aside to \"").size();
    const std::filesystem::path movedTo = lines[0].substr(pathStart, lines[0].find('"', pathStart) - pathStart);
    // Compared as booleans: a failure must not print kilobytes of bytes.
    EXPECT_TRUE(readFileBytes(movedTo) == damagedBytes) << "the damaged file is kept as it was";
    EXPECT_TRUE(readFileBytes(movedTo.string() + "-wal") == walBytes) << "its WAL goes with it";

    // The value must now come from disk, and the silent log shows that the damage was dealt with
    // once and is not found again.
    auto reopened = Prefs::openFile(file);
    EXPECT_EQ(reopened->getInt("fresh"), 7);
    EXPECT_EQ(StoreReader(file).integrityCheck(), "ok");
    EXPECT_TRUE(log.takeLines().empty());
}

INSTANTIATE_TEST_SUITE_P(PrefsDamages, PrefsDamagedFile, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(PrefsDamagedFileName, IsStampedInUtcAndNeverReused) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    // 2024-03-05 06:07:08 UTC
    const auto when = std::chrono::system_clock::from_time_t(1709618828);
    // The expected name is spelled out in UTC, so a version that used local time would fail on a
    // machine in another time zone.
    const std::string stamped = file.string() + ".broken-20240305T060708";

    EXPECT_EQ(brokenFileName(file, when), stamped);
    // Taking the plain name makes the next one end in "-2"; the count starts at 2 because the file
    // without a suffix is the first.
    writeFileBytes(stamped, "x");
    EXPECT_EQ(brokenFileName(file, when), stamped + "-2");
    // A side file alone also takes the name: the moved set must not mix two stores.
    writeFileBytes(stamped + "-2-wal", "x");
    EXPECT_EQ(brokenFileName(file, when), stamped + "-3");
}

TEST(PrefsDamagedFileName, TwoDamagedFilesInOneSecondAreBothKept) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    const auto when = std::chrono::system_clock::from_time_t(1709618828);
    // Both rounds pass the same time, which forces the name clash: the first pair gets the plain
    // stamp and the second gets "-2".
    for (const char* bytes : {"first", "second"}) {
        writeFileBytes(file, bytes);
        writeFileBytes(file.string() + "-wal", bytes);
        EXPECT_TRUE(moveBrokenFileAside(file, when).ok());
    }
    const std::string stamped = file.string() + ".broken-20240305T060708";
    EXPECT_EQ(readFileBytes(stamped), "first");
    EXPECT_EQ(readFileBytes(stamped + "-wal"), "first");
    EXPECT_EQ(readFileBytes(stamped + "-2"), "second");
    // The counter comes before "-wal", since SQLite looks for a WAL under the database's full name
    // plus that suffix. The moved pair can therefore still be opened together.
    EXPECT_EQ(readFileBytes(stamped + "-2-wal"), "second");
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
}

// Rows another writer left in an otherwise sound store.
struct BadRow {
    // A parenthesised value list that is pasted after VALUES, in the order key, type, value.
    const char* insert;
    const char* line;
};

TEST(PrefsStoredRows, InvalidRowsAreSkippedAndTheRestLoads) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // runSql adds rows to it.
    Prefs::openFile(file)->setInt("good", 5);
    // In these rows type 1 is an int, 2 a float and 3 a string. A float is stored as its bits in
    // an unsigned 32-bit number, so -1 is too small and 4294967296, which is 2^32, is one too
    // large.
    const BadRow rows[] = {
        {"('unknownType', 9, 1)", "Prefs: skipped stored value \"unknownType\": unknown type 9"},
        {"('typeIsText', 'int', 1)", "Prefs: skipped stored value \"typeIsText\": type is not a number"},
        {"('intAsText', 1, 'seven')", "Prefs: skipped stored value \"intAsText\": int value is not a 32-bit integer"},
        {"('intTooBig', 1, 4294967296)", "Prefs: skipped stored value \"intTooBig\": int value is not a 32-bit integer"},
        {"('intAsReal', 1, 1.5)", "Prefs: skipped stored value \"intAsReal\": int value is not a 32-bit integer"},
        {"('floatNegative', 2, -1)", "Prefs: skipped stored value \"floatNegative\": float value is not a 32-bit pattern"},
        {"('floatTooBig', 2, 4294967296)",
         "Prefs: skipped stored value \"floatTooBig\": float value is not a 32-bit pattern"},
        {"('stringAsBlob', 3, x'00ff')", "Prefs: skipped stored value \"stringAsBlob\": string value is not text"},
        {"(x'6b6579', 1, 1)", "Prefs: skipped a stored value whose key is not text"},
    };
    std::vector<std::string> expected;
    for (const BadRow& row : rows) {
        runSql(file, std::string("INSERT INTO prefs (key, type, value) VALUES ") + row.insert);
        expected.emplace_back(row.line);
    }

    Log log;
    auto prefs = Prefs::openFile(file);
    auto lines = log.takeLines();
    // Both lists are sorted so that the test does not depend on the order in which the store reads
    // its rows.
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(prefs->getInt("good"), 5);
    EXPECT_FALSE(prefs->hasKey("unknownType"));
    // A skipped row counts as absent: the caller's default comes back, not a clipped or wrapped
    // number.
    EXPECT_EQ(prefs->getInt("intTooBig", -1), -1);
    // A skipped row is replaced by the next write of its key.
    prefs->setInt("unknownType", 3);
    // A second store reads the file while the first is still open, so the value must already be
    // committed.
    EXPECT_EQ(Prefs::openFile(file)->getInt("unknownType"), 3);
}

TEST(PrefsUnusableFile, KeepsPreferencesInMemoryAndLeavesThePathAlone) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    // SQLite cannot open a directory as a database file, which makes the open fail even for a user
    // who may write anywhere.
    std::filesystem::create_directory(file);
    Log log;
    auto prefs = Prefs::openFile(file);
    const auto lines = log.takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("Prefs: cannot open \"" + file.string() + "\" (")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("); preferences are kept in memory for this run")) << lines[0];

    // Values are kept for the run, but no write is taken for stored.
    EXPECT_TRUE(prefs->isKeptInMemory());
    EXPECT_EQ(prefs->lastSave().error(),
              "the store is kept in memory (cannot open \"" + file.string() + "\": unable to open database file)");
    prefs->beginFrame();
    prefs->setInt("a", 1);
    prefs->endFrame();
    // Deleting a key that does not exist is no change, which is why the exit line below counts
    // only "a".
    prefs->deleteKey("b");
    EXPECT_EQ(prefs->getInt("a"), 1);
    EXPECT_TRUE(prefs->isPending("a"));
    EXPECT_FALSE(prefs->save().ok());
    EXPECT_TRUE(log.takeLines().empty()) << "the open said it once";
    // Destroying the store triggers the report of lost changes, so it happens before the log is
    // read.
    prefs.reset();
    EXPECT_EQ(log.takeLines(), std::vector<std::string>{"Prefs: 1 changes could not be stored and are lost: a"});
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// The stand-in is known by its state, not by its reason's text: one given no words still
// takes no write for stored.
TEST(PrefsUnusableFile, AStandInWithoutAReasonIsStillKeptInMemory) {
    Log log;
    auto prefs = Prefs::keptInMemory("");
    EXPECT_TRUE(prefs->isKeptInMemory());
    EXPECT_FALSE(prefs->lastSave().ok());
    prefs->setInt("a", 1);
    EXPECT_FALSE(prefs->save().ok());
    EXPECT_TRUE(prefs->isPending("a"));
}

// A store from a later version of the game holds progress this one cannot read, but a
// newer game can: it stays as it is and this run keeps its preferences in memory.
TEST(PrefsNewerSchema, IsLeftUntouchedAndNeverWritten) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    writeFullStore(file);
    runSql(file, "PRAGMA user_version = 7");
    // Taken after the version was changed, so the comparison at the end covers just what the open
    // and the refused writes did.
    const std::string bytes = readFileBytes(file);

    Log log;
    {
        auto prefs = Prefs::openFile(file);
        EXPECT_FALSE(prefs->hasKey("key1"));
        prefs->setInt("coins", 5);
        prefs->setString("name", "x");
        EXPECT_EQ(prefs->getInt("coins"), 5);
        EXPECT_TRUE(prefs->isPending("coins"));
        EXPECT_EQ(prefs->lastSave().error(), "the store is kept in memory (\"" + file.string() +
                                          "\" has schema version 7, newer than version 1 of this game)");
    }
    const auto lines = log.takeLines();
    // The first line comes from the open and the second from closing with unsaved changes, so the
    // store has to be destroyed before the log is read.
    ASSERT_EQ(lines.size(), 2u) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(lines[0], "Prefs: store \"" + file.string() +
                            "\" has schema version 7, newer than version 1 of this game; it is left untouched and"
                            " preferences are kept in memory for this run");
    EXPECT_EQ(lines[1], "Prefs: 2 changes could not be stored and are lost: coins, name");
    EXPECT_TRUE(readFileBytes(file) == bytes) << "the file keeps its bytes";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
}

TEST(PrefsUnusableFile, MissingFoldersAreCreated) {
    TempFolder folder;
    const auto file = folder.file("data/deeper/prefs.db");
    // The store is closed at the end of the statement, so the next open can only get the value
    // from the file in the new folders.
    Prefs::openFile(file)->setInt("a", 1);
    EXPECT_EQ(Prefs::openFile(file)->getInt("a"), 1);
}

} // namespace
} // namespace vexo
