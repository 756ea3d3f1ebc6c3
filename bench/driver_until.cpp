// What `until` costs over plain frames: the same 10,000 frames stepped by `frames 10000`
// and by `until` with a condition that never holds, checked after every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "heap_context.h"
#include "headless_game.h"

namespace {

using namespace vexo;

// 10,000 frames of 1/30 s.
constexpr const char* kLimit = " 333.3333";

double timeCommand(HeadlessDriver& driver, Engine& engine, const std::string& command, benchmark::State& state) {
    const long long before = engine.time().frameCount;
    const auto start = std::chrono::steady_clock::now();
    driver.execute(command);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (engine.time().frameCount - before != 10000)
        state.SkipWithError(("stepped the wrong number of frames for " + command).c_str());
    return seconds;
}

// Each iteration times `frames 10000` and the `until` in turn on one engine, so the
// machine's drift falls on both alike; until_over_frames is the ratio of the sums.
void untilAgainstFrames(benchmark::State& state, const char* scene, const std::string& until) {
    const auto dataDir = std::filesystem::temp_directory_path() / "vexo-bench-until";
    std::filesystem::remove_all(dataDir);
    double framesSeconds = 0, untilSeconds = 0;
    for (auto _ : state) {
        vexo::bench::HeadlessGame game(dataDir, scene);
        const double frames = timeCommand(game.driver, *game.engine, "frames 10000", state);
        const double waited = timeCommand(game.driver, *game.engine, until, state);
        framesSeconds += frames;
        untilSeconds += waited;
        state.SetIterationTime(waited);
    }
    state.counters["until_over_frames"] = untilSeconds / framesSeconds;
    std::filesystem::remove_all(dataDir);
}

// MainMenuNew and Game hold little yet, so their frames are about the cheapest there are:
// the check weighs the most there.
const char* const kScenes[] = {"MainMenuNew", "Game"};

const std::pair<const char*, std::string> kConditions[] = {
    {"Scene", std::string("until scene Nowhere") + kLimit},
    {"Active", std::string("until active Nowhere") + kLimit},
    {"Field", std::string("until field -SingletonManager GameController SelectedMission = int 9") + kLimit},
    {"Text", std::string("until text Nowhere = x") + kLimit},
};

const bool kRegistered = [] {
    for (const char* scene : kScenes)
        for (const auto& [name, until] : kConditions)
            benchmark::RegisterBenchmark((std::string("BM_Until") + name + "10000/" + scene).c_str(),
                                         [scene, until](benchmark::State& state) { untilAgainstFrames(state, scene, until); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(50);
    return true;
}();

} // namespace
