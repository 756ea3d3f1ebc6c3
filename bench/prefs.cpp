// Stored preferences against their plain peers: a cached read against an unordered_map
// look-up, and a frame of five writes against five raw SQLite upserts in one transaction.
// Each pair also runs interleaved in one benchmark whose "ratio" counter is ours / peer's,
// so both sides see the same machine state.
//
// The *Spread benchmarks time 20,000 single frames each and report the spread of one
// frame's commit in microseconds (p50, p99, p999, max), where a checkpoint shows as the
// one slow frame in a thousand that a mean hides, the largest log file, and the heap
// allocations a frame makes on the frame's thread. Goal for ours: max <= 1 ms,
// p999 <= 0.5 ms. Ours labels its line with what bounds its log.
#include "heap_context.h"
#include "interleaved_ratio.h"
#include "platform/prefs/prefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "allocation_count.h"

using vexo::bench::t_allocations;

namespace {

using Clock = std::chrono::steady_clock;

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

// A power of two, so the look-up loops cycle keys with a mask.
constexpr size_t kReadKeys = 256;
// Look-ups between two clock reads in the interleaved run, so the clock costs little.
constexpr int kReadBlock = 1024;

struct ReadFixture {
    ReadFixture() : prefs(vexo::Prefs::inMemory()) {
        for (size_t i = 0; i < kReadKeys; ++i) {
            keys.push_back("Gun" + std::to_string(i) + "UpgradeLevel");
            prefs->setInt(keys.back(), static_cast<int32_t>(i));
            map.emplace(keys.back(), static_cast<int>(i));
        }
    }
    void prefsRead() {
        benchmark::DoNotOptimize(prefs->getInt(keys[next]));
        next = (next + 1) & (kReadKeys - 1);
    }
    void mapRead() {
        const auto it = map.find(keys[next]);
        benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
        next = (next + 1) & (kReadKeys - 1);
    }

    std::vector<std::string> keys;
    std::unique_ptr<vexo::Prefs> prefs;
    std::unordered_map<std::string, int> map;
    size_t next = 0;
};

const char* const kFrameKeys[] = {"cash", "coins", "experience", "spins", "medipacks"};

// The peer: the same table on the same kind of file, driven by hand.
enum class AutoCheckpoint { On, Off };

class RawStore {
public:
    explicit RawStore(const std::filesystem::path& file, AutoCheckpoint checkpoints = AutoCheckpoint::On) {
        if (sqlite3_open(file.c_str(), &m_db) != SQLITE_OK ||
            (checkpoints == AutoCheckpoint::Off &&
             sqlite3_exec(m_db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr) != SQLITE_OK) ||
            sqlite3_exec(m_db,
                         "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                         " value NOT NULL) WITHOUT ROWID;",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            return;
        sqlite3_prepare_v2(m_db, "BEGIN", -1, &m_begin, nullptr);
        sqlite3_prepare_v2(m_db, "COMMIT", -1, &m_commit, nullptr);
        sqlite3_prepare_v2(m_db,
                           "INSERT INTO prefs (key, type, value) VALUES (?1, 1, ?2)"
                           " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &m_upsert, nullptr);
    }
    ~RawStore() {
        sqlite3_finalize(m_begin);
        sqlite3_finalize(m_commit);
        sqlite3_finalize(m_upsert);
        sqlite3_close(m_db);
    }
    bool ok() const { return m_begin && m_commit && m_upsert; }

    bool frame(int32_t& value) {
        sqlite3_step(m_begin);
        sqlite3_reset(m_begin);
        for (const char* key : kFrameKeys) {
            sqlite3_bind_text(m_upsert, 1, key, -1, SQLITE_STATIC);
            sqlite3_bind_int(m_upsert, 2, ++value);
            sqlite3_step(m_upsert);
            sqlite3_reset(m_upsert);
        }
        const bool committed = sqlite3_step(m_commit) == SQLITE_DONE;
        sqlite3_reset(m_commit);
        return committed;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
};

struct FrameFixture {
    FrameFixture() : raw(folder.file("raw.db")) {
        if (folder.ok())
            prefs = vexo::Prefs::openFile(folder.file("prefs.db"));
    }
    bool ok() const { return prefs && raw.ok(); }
    void prefsFrame() {
        prefs->beginFrame();
        for (const char* key : kFrameKeys)
            prefs->setInt(key, ++prefsValue);
        prefs->endFrame();
    }

    BenchFolder folder;
    RawStore raw;
    std::unique_ptr<vexo::Prefs> prefs;
    int32_t prefsValue = 0;
    int32_t rawValue = 0;
};

void BM_PrefsGetIntCached(benchmark::State& state) {
    ReadFixture fixture;
    for (auto _ : state)
        fixture.prefsRead();
}
BENCHMARK(BM_PrefsGetIntCached);

void BM_UnorderedMapGetInt(benchmark::State& state) {
    ReadFixture fixture;
    for (auto _ : state)
        fixture.mapRead();
}
BENCHMARK(BM_UnorderedMapGetInt);

void BM_GetIntRatio(benchmark::State& state) {
    ReadFixture fixture;
    vexo::bench::interleavedRatio(
        state,
        [&] {
            for (int i = 0; i < kReadBlock; ++i)
                fixture.prefsRead();
        },
        [&] {
            for (int i = 0; i < kReadBlock; ++i)
                fixture.mapRead();
        });
}
BENCHMARK(BM_GetIntRatio);

void BM_PrefsFrameFiveWrites(benchmark::State& state) {
    FrameFixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("cannot set up the stores");
        return;
    }
    for (auto _ : state)
        fixture.prefsFrame();
}
BENCHMARK(BM_PrefsFrameFiveWrites);

void BM_RawSqliteFiveUpserts(benchmark::State& state) {
    FrameFixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("cannot set up the stores");
        return;
    }
    for (auto _ : state)
        if (!fixture.raw.frame(fixture.rawValue))
            state.SkipWithError("commit failed");
}
BENCHMARK(BM_RawSqliteFiveUpserts);

void BM_FrameRatio(benchmark::State& state) {
    FrameFixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("cannot set up the stores");
        return;
    }
    vexo::bench::interleavedRatio(
        state, [&] { fixture.prefsFrame(); },
        [&] {
            if (!fixture.raw.frame(fixture.rawValue))
                state.SkipWithError("commit failed");
        });
}
BENCHMARK(BM_FrameRatio);

constexpr int kSpreadFrames = 20000;
// Between two frames, as the rest of a frame would take; a game frame leaves the disk 16 ms.
constexpr auto kFrameGap = std::chrono::microseconds(500);

// Times `frame` kSpreadFrames times and reports the spread of one frame and the largest log.
template <class Frame>
void frameSpread(benchmark::State& state, const std::filesystem::path& log, Frame&& frame) {
    std::vector<double> micros;
    micros.reserve(kSpreadFrames);
    uintmax_t largestLog = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSpreadFrames; ++i) {
            const size_t allocationsBefore = t_allocations;
            const auto t0 = Clock::now();
            if (!frame()) {
                state.SkipWithError("commit failed");
                return;
            }
            const auto t1 = Clock::now();
            allocations += t_allocations - allocationsBefore;
            micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            std::error_code ec;
            largestLog = std::max(largestLog, std::filesystem::exists(log, ec) ? std::filesystem::file_size(log, ec) : 0);
            std::this_thread::sleep_for(kFrameGap);
        }
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[std::min(micros.size() - 1, size_t(q * double(micros.size())))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = micros.back();
    state.counters["log_max_KiB"] = double(largestLog) / 1024.0;
    state.counters["allocs_per_frame"] = double(allocations) / double(kSpreadFrames);
}

void BM_PrefsFrameCommitSpread(benchmark::State& state) {
    BenchFolder folder;
    auto prefs = vexo::Prefs::openFile(folder.file("prefs.db"));
    int32_t value = 0;
    frameSpread(state, folder.file("prefs.db-wal"), [&] {
        prefs->beginFrame();
        for (const char* key : kFrameKeys)
            prefs->setInt(key, ++value);
        prefs->endFrame();
        return true;
    });
    state.SetLabel("log: folded in by the worker, started over by it after a 50 ms pause in the commits, at scene "
                   "loads and at quit; commits that never pause (here: none for 20,000 frames) meet the 128 MiB cap");
}
BENCHMARK(BM_PrefsFrameCommitSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

// The peer: SQLite's own checkpoint every 1,000 pages, inside the commit that passes them.
void BM_RawSqliteCommitSpread(benchmark::State& state) {
    BenchFolder folder;
    RawStore raw(folder.file("raw.db"));
    int32_t value = 0;
    frameSpread(state, folder.file("raw.db-wal"), [&] { return raw.frame(value); });
}
BENCHMARK(BM_RawSqliteCommitSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

// For reference only, the floor: no checkpoint ever, so the log grows without bound.
void BM_RawSqliteNeverCheckpointedCommitSpread(benchmark::State& state) {
    BenchFolder folder;
    RawStore raw(folder.file("raw.db"), AutoCheckpoint::Off);
    int32_t value = 0;
    frameSpread(state, folder.file("raw.db-wal"), [&] { return raw.frame(value); });
}
BENCHMARK(BM_RawSqliteNeverCheckpointedCommitSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
