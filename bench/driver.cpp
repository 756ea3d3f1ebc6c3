// How much faster than real time the headless driver runs the game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/game_controller.h"
#include "gameplay/game_scene_controller.h"
#include "heap_context.h"
#include "headless_game.h"
#include "platform/combat/enemy_ai.h"
#include "platform/combat/health_system.h"
#include "platform/combat/player_combat.h"
#include "scenes/game/game_scene.h"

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

// The idle stage: the fight scene entered and left alone. Goal: at least 15,000x.
void BM_DriverWait600s_Game(benchmark::State& state) { waitInScene(state, "Game"); }
BENCHMARK(BM_DriverWait600s_Game)->Unit(benchmark::kMillisecond)->Iterations(3);

// One second of a player at the keys: walking with a held key (right, then left the next
// second), punch, punch, kick.
std::string fightScript(int seconds) {
    std::string script;
    for (int i = 0; i < seconds; ++i) {
        script += i % 2 == 0 ? "release A\nhold D\n" : "release D\nhold A\n";
        script += "key J\nframes 9\nkey J\nframes 9\nkey K\nframes 12\n";
    }
    return script;
}

// Stage 20 fought through the driver with held keys, by a player who never falls, on a
// clock that never runs out; timed from the count-down's end, so the figure is per added
// second of fight (the launch and the stage's set-up are left out). Goal: at least
// 5,000x, beside the idle stage above.
void BM_DriverFight120s_Stage20(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "vexo-bench-driver-fight";
    std::filesystem::remove_all(dataDir);
    const std::string script = fightScript(120);
    double gameSeconds = 0, wallSeconds = 0;
    long hpLost = 0;
    int enemies = 0;
    for (auto _ : state) {
        vexo::bench::HeadlessGame game(dataDir, "MainMenuNew");
        Engine& engine = *game.engine;
        engine.settings().setNumber("fight.stage", 20);
        engine.loadScene(kGameScene);
        game.driver.execute("frames 60");
        auto* player = engine.findObjectOfType<PlayerCombat>();
        auto* stage = engine.findObjectOfType<GameSceneController>();
        if (!player || !stage) {
            state.SkipWithError("stage 20 did not come up");
            break;
        }
        player->health()->MaxHp = player->health()->CurrentHp = 1 << 30;
        stage->totalTime = 1e9f;
        for (int i = 0; i < 3000 && !stage->isGameStarted; ++i)
            game.driver.execute("frames 1");
        std::istringstream keys(script);
        const double before = engine.time().time;
        const auto start = std::chrono::steady_clock::now();
        game.driver.run(keys);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine.time().time - before;
        if (engine.findObjectOfType<PlayerCombat>() == player)
            hpLost += (1L << 30) - player->health()->CurrentHp;
        enemies = 0;
        for ([[maybe_unused]] EnemyAI& enemy : engine.registeredOfType<EnemyAI>())
            ++enemies;
    }
    state.counters["game_per_wall"] = gameSeconds / wallSeconds;
    // What the enemies took from the player: proof that the seconds measured were fought.
    state.counters["hp_lost"] = static_cast<double>(hpLost);
    state.counters["enemies_at_end"] = enemies;
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_DriverFight120s_Stage20)->Unit(benchmark::kMillisecond)->Iterations(3);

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
