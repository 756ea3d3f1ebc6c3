// Stored preferences against their plain peers: a cached read against an unordered_map
// look-up, and a frame of five writes against five raw SQLite upserts in one transaction.
#include "platform/prefs/prefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A scratch folder for one benchmark's files, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-bench-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    std::filesystem::path file(const char* name) const { return m_path / name; }
    bool ok() const { return !m_path.empty(); }

private:
    std::filesystem::path m_path;
};

// A power of two, so the look-up loop cycles keys with a mask.
constexpr size_t kReadKeys = 256;

std::vector<std::string> readKeys() {
    std::vector<std::string> keys;
    for (size_t i = 0; i < kReadKeys; ++i)
        keys.push_back("Gun" + std::to_string(i) + "UpgradeLevel");
    return keys;
}

const char* const kFrameKeys[] = {"cash", "coins", "experience", "spins", "medipacks"};

void BM_PrefsGetIntCached(benchmark::State& state) {
    const std::vector<std::string> keys = readKeys();
    auto prefs = vexo::Prefs::inMemory();
    for (size_t i = 0; i < keys.size(); ++i)
        prefs->setInt(keys[i], static_cast<int32_t>(i));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs->getInt(keys[i]));
        i = (i + 1) & (kReadKeys - 1);
    }
}
BENCHMARK(BM_PrefsGetIntCached);

void BM_UnorderedMapGetInt(benchmark::State& state) {
    const std::vector<std::string> keys = readKeys();
    std::unordered_map<std::string, int> map;
    for (size_t i = 0; i < keys.size(); ++i)
        map.emplace(keys[i], static_cast<int>(i));
    size_t i = 0;
    for (auto _ : state) {
        const auto it = map.find(keys[i]);
        benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
        i = (i + 1) & (kReadKeys - 1);
    }
}
BENCHMARK(BM_UnorderedMapGetInt);

void BM_PrefsFrameFiveWrites(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temp folder");
        return;
    }
    auto prefs = vexo::Prefs::openFile(folder.file("prefs.db"));
    int32_t value = 0;
    for (auto _ : state) {
        prefs->beginFrame();
        for (const char* key : kFrameKeys)
            prefs->setInt(key, ++value);
        prefs->endFrame();
    }
}
BENCHMARK(BM_PrefsFrameFiveWrites);

void BM_RawSqliteFiveUpserts(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    if (!folder.ok() || sqlite3_open(folder.file("raw.db").c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)"
                     " WITHOUT ROWID;",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot set up the raw database");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (key, type, value) VALUES (?1, 1, ?2)"
                       " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    int32_t value = 0;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        for (const char* key : kFrameKeys) {
            sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, ++value);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        if (sqlite3_step(commit) != SQLITE_DONE)
            state.SkipWithError("commit failed");
        sqlite3_reset(commit);
    }
    sqlite3_finalize(begin);
    sqlite3_finalize(commit);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteFiveUpserts);

} // namespace
