// The heaviest fight: stage 20 with every enemy of all its waves alive at once, stepped
// 10,000 frames headless (p50, p99 and max of the step, beside an empty scene stepped the
// same way in the same run), and the same stage drawn off-screen at 1280 x 720.
// Goals: p99 of the step at most 3.3 ms (a tenth of a 30 fps frame); a drawn frame at
// most 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "heap_context.h"
#include "core/game_controller.h"
#include "platform/combat/enemy_wave_system.h"
#include "platform/combat/health_system.h"
#include "platform/combat/player_combat.h"
#include "platform/engine/engine.h"
#include "scenes/game/game_scene.h"
#include "scenes/common/templates_ui.h"

#if VEXO_HAS_WINDOW
#include "platform/sdl/offscreen_canvas.h"
#endif

namespace {

using namespace vexo;

constexpr int kFrames = 10000;
constexpr double kFrame = 1.0 / 30.0;

struct HeaviestStage {
    Engine engine;
    int enemies = 0;

    HeaviestStage() {
        registerUiTemplates(engine);
        registerGameScene(engine);
        engine.settings().setNumber("fight.stage", 20);
        engine.loadScene(kGameScene);
        engine.applyPendingLoads();
        for (int i = 0; i < 60; ++i)
            engine.step(kFrame); // past the set-up: the first wave is out
        // The player never falls, so the fight never ends; every later wave joins now.
        if (auto* player = engine.findObjectOfType<PlayerCombat>())
            player->health()->MaxHp = player->health()->CurrentHp = 1 << 30;
        if (auto* waves = engine.findObjectOfType<EnemyWaveSystem>())
            for (size_t w = 1; w < waves->EnemyWaves.size(); ++w)
                for (const EnemySpawn& spawn : waves->EnemyWaves[w].enemies)
                    if (GameObject* o = engine.instantiate(spawn.enemyTemplate))
                        o->transform().setPosition({spawn.position.x - 16.0f * static_cast<float>(w), 0, spawn.position.z});
        for (HealthSystem* h : engine.findObjectsOfType<HealthSystem>())
            if (h->gameObject().tag() == "Enemy") {
                h->MaxHp = h->CurrentHp = 1 << 30;
                ++enemies;
            }
    }
};

void reportSteps(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
}

template <class Make>
void stepFrames(benchmark::State& state, Make make) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = make();
        std::vector<double> ms;
        ms.reserve(kFrames);
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            scene->engine.step(kFrame);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        reportSteps(state, ms);
        if constexpr (requires { scene->enemies; })
            state.counters["enemies"] = scene->enemies;
        state.ResumeTiming();
    }
}

struct EmptyScene {
    Engine engine;
    EmptyScene() {
        engine.registerScene("Empty", [](Engine&) {});
        engine.loadScene("Empty");
        engine.applyPendingLoads();
    }
};

void BM_StepEmptyScene(benchmark::State& state) {
    stepFrames(state, [] { return std::make_unique<EmptyScene>(); });
}
void BM_StepHeaviestStage(benchmark::State& state) {
    stepFrames(state, [] { return std::make_unique<HeaviestStage>(); });
}
BENCHMARK(BM_StepEmptyScene)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepHeaviestStage)->Iterations(1)->Unit(benchmark::kMillisecond);

#if VEXO_HAS_WINDOW
void BM_DrawHeaviestStage(benchmark::State& state) {
    HeaviestStage stage;
    const auto canvas = sdl::OffscreenCanvas::forResources(stage.engine.resources());
    for (auto _ : state) {
        state.PauseTiming();
        stage.engine.step(kFrame);
        state.ResumeTiming();
        canvas->paint(stage.engine);
    }
    state.counters["enemies"] = stage.enemies;
}
BENCHMARK(BM_DrawHeaviestStage)->Unit(benchmark::kMillisecond);
#endif

} // namespace
