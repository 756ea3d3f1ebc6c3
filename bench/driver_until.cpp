// What `until` costs over plain frames: the same 10,000 frames stepped by `frames 10000`
// and by `until` with a condition that never holds, checked after every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/game_launch.h"
#include "app/headless_driver.h"

namespace {

using namespace vexo;

// 10,000 frames of 1/30 s.
constexpr const char* kLimit = " 333.3333";

void runCommand(benchmark::State& state, const std::string& command) {
    const auto dataDir = std::filesystem::temp_directory_path() / "vexo-bench-until";
    std::filesystem::remove_all(dataDir);
    for (auto _ : state) {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = "MainMenuNew";
        options.seed = 1;
        auto engine = launchGame(options);
        std::ostringstream out;
        HeadlessDriver driver(*engine, options.frameTime, out);
        driver.execute("frames 2");
        const long long before = engine->time().frameCount;
        const auto start = std::chrono::steady_clock::now();
        driver.execute(command);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (engine->time().frameCount - before != 10000)
            state.SkipWithError(("stepped the wrong number of frames: " + out.str()).c_str());
    }
    std::filesystem::remove_all(dataDir);
}

void BM_Frames10000(benchmark::State& state) { runCommand(state, "frames 10000"); }
BENCHMARK(BM_Frames10000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_UntilScene10000(benchmark::State& state) { runCommand(state, std::string("until scene Game") + kLimit); }
BENCHMARK(BM_UntilScene10000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_UntilActive10000(benchmark::State& state) { runCommand(state, std::string("until active Nowhere") + kLimit); }
BENCHMARK(BM_UntilActive10000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_UntilField10000(benchmark::State& state) {
    runCommand(state, std::string("until field -SingletonManager GameController SelectedMission = int 9") + kLimit);
}
BENCHMARK(BM_UntilField10000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_UntilText10000(benchmark::State& state) { runCommand(state, std::string("until text Nowhere = x") + kLimit); }
BENCHMARK(BM_UntilText10000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace
