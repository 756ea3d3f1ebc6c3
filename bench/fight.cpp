// The heaviest fight: stage 20 with every enemy of all its waves alive at once, stepped
// 10,000 frames headless (p50, p99 and max of the step, beside an empty scene stepped the
// same way in the same run), and the same stage drawn off-screen at 1280 x 720.
// Goals: p99 of the step at most 3.3 ms (a tenth of a 30 fps frame); a drawn frame at
// most 4 ms. The same stage once more with the loadout at work: the gun firing at the
// fastest rate of the catalogue every frame it may, and an air strike landing every
// two seconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "heap_context.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "economy/weapon_manager_store.h"
#include "gameplay/fight_loadout.h"
#include "platform/combat/fight_gate.h"
#include "platform/combat/player_gun.h"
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

// The heaviest stage past FIGHT, with a gun that never runs dry at the catalogue's
// fastest fire rate and air strikes enough for the whole run.
struct HeaviestStageWithLoadout : HeaviestStage {
    FightLoadout* loadout = nullptr;
    float fireRate = 0.0f;
    long frame = 0;

    HeaviestStageWithLoadout() {
        for (int i = 0; i < 30 * 20 && !FightGate::open(engine); ++i)
            engine.step(kFrame);
        GameController& hub = GameController::Instance();
        hub.storeManager->GiveAirStrike(1 << 20);
        for (const GunModel& gun : hub.weaponManager->gunModels)
            if (!gun.upgradeItems.empty() && gun.upgradeItems.size() >= GunModel::kItemCount)
                fireRate = std::max(fireRate, gun.upgradeItems[4].values.back());
        loadout = engine.findObjectOfType<FightLoadout>();
        if (auto* gun = engine.findObjectOfType<PlayerGun>()) {
            PlayerGun::Stats stats;
            stats.clipSize = stats.totalBullets = 1 << 30;
            stats.damage = 1;
            stats.fireRate = fireRate;
            stats.range = 16.0f;
            gun->load(0, stats);
        }
    }
    // Before each step, as a player mashing the trigger and calling strikes would.
    void beforeStep() {
        if (!loadout)
            return;
        loadout->Shoot();
        if (frame++ % 60 == 0)
            strikes += loadout->CallAirStrike();
    }
    int strikes = 0;
    int shots() {
        auto* gun = engine.findObjectOfType<PlayerGun>();
        return gun ? (1 << 30) - gun->totalBullets : 0;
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
            if constexpr (requires { scene->beforeStep(); })
                scene->beforeStep();
            scene->engine.step(kFrame);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        reportSteps(state, ms);
        if constexpr (requires { scene->enemies; })
            state.counters["enemies"] = scene->enemies;
        if constexpr (requires { scene->fireRate; }) {
            state.counters["shots_per_s"] = scene->fireRate;
            state.counters["shots"] = scene->shots();
            state.counters["air_strikes"] = scene->strikes;
        }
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
void BM_StepHeaviestStageWithGunAndAirStrikes(benchmark::State& state) {
    stepFrames(state, [] { return std::make_unique<HeaviestStageWithLoadout>(); });
}
BENCHMARK(BM_StepEmptyScene)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepHeaviestStageWithGunAndAirStrikes)->Iterations(1)->Unit(benchmark::kMillisecond);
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
