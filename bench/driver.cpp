// How much faster than real time the headless driver runs the game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "heap_context.h"
#include "headless_game.h"

namespace {

using namespace vexo;

// Waits 600 s of game time in a scene and reports game seconds per wall second.
void waitInScene(benchmark::State& state, const char* scene) {
    const auto dataDir = std::filesystem::temp_directory_path() / "vexo-bench-driver";
    std::filesystem::remove_all(dataDir);
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        vexo::bench::HeadlessGame game(dataDir, scene);
        Engine& engine = *game.engine;
        const double before = engine.time().time;
        const auto start = std::chrono::steady_clock::now();
        game.driver.execute("wait 600");
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine.time().time - before;
    }
    state.counters["game_per_wall"] = gameSeconds / wallSeconds;
    std::filesystem::remove_all(dataDir);
}

// The loading screen: a canvas, a filling bar, then the switch to the menus.
void BM_DriverWait600s_MainMenu(benchmark::State& state) { waitInScene(state, "MainMenu"); }
BENCHMARK(BM_DriverWait600s_MainMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DriverWait600s_MainMenuNew(benchmark::State& state) { waitInScene(state, "MainMenuNew"); }
BENCHMARK(BM_DriverWait600s_MainMenuNew)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DriverWait600s_Game(benchmark::State& state) { waitInScene(state, "Game"); }
BENCHMARK(BM_DriverWait600s_Game)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of a launched game whose scene is empty: what the engine and the persistent
// managers cost on their own, every frame.
void BM_DriverEmptySceneFrame(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "vexo-bench-driver-empty";
    std::filesystem::remove_all(dataDir);
    {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.seed = 1;
        auto engine = launchGame(options);
        engine->registerScene("Empty", [](Engine&) {});
        engine->loadScene("Empty");
        engine->applyPendingLoads();
        for (int i = 0; i < 10; ++i)
            engine->step(options.frameTime);
        for (auto _ : state)
            engine->step(options.frameTime);
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_DriverEmptySceneFrame)->Unit(benchmark::kNanosecond);

} // namespace
