// The heaviest fight: stage 20 with every enemy of all its waves alive at once, stepped
// 10,000 frames headless (p50, p99 and max of the step, beside an empty scene stepped the
// same way in the same run), and the same stage drawn off-screen at 1280 x 720.
// Goals: p99 of the step at most 3.3 ms (a tenth of a 30 fps frame); a drawn frame at
// most 4 ms. The same stage once more with the loadout at work: the gun firing at the
// fastest rate of the catalogue every frame it may, and an air strike landing every
// two seconds.
//
// BM_FightScale/N: stage 20 with one wave of N unkillable enemies, 3,000 frames; the
// step's p50 and p99 and the p50 per enemy. Goal: the cost per enemy at N = 256 within
// 1.5x of N = 8, and p99 at N = 256 at most 1 ms.
// BM_FightFrameAllocations: heap allocations of each of 1,000 frames of stage 20 fought
// (its first wave out, the count-down over), after 300 frames in which the fight's pools
// and lists grow to the room they need (counted apart). Goal: none. /sounds:1 plays the
// hit sounds as the game does, each a scene object of its own that lives as long as its
// clip (as the audio player's rules have it); /sounds:0 unplugs them, leaving the fight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "allocation_count.h"
#include "heap_context.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "economy/weapon_manager_store.h"
#include "gameplay/fight_loadout.h"
#include "gameplay/game_scene_controller.h"
#include "platform/combat/combat_effects.h"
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

enum class Until { WaveOut, FightStarts };

// Stage 20 past its set-up, the first wave out, with a player that never falls. Until the
// fight starts: past the count-down too, with a clock that never runs out, so that every
// frame measured is a frame of fighting.
struct Stage20 {
    Engine engine;

    explicit Stage20(Until until = Until::WaveOut) {
        registerUiTemplates(engine);
        registerGameScene(engine);
        engine.settings().setNumber("fight.stage", 20);
        engine.loadScene(kGameScene);
        engine.applyPendingLoads();
        for (int i = 0; i < 60; ++i)
            engine.step(kFrame);
        if (auto* player = engine.findObjectOfType<PlayerCombat>())
            player->health()->MaxHp = player->health()->CurrentHp = 1 << 30;
        if (until == Until::FightStarts)
            if (auto* stage = engine.findObjectOfType<GameSceneController>()) {
                stage->totalTime = 1e9f;
                for (int i = 0; i < 3000 && !stage->isGameStarted; ++i)
                    engine.step(kFrame);
            }
    }
    // What the enemies took from the player: proof that the frames measured were fought.
    long hpLost() {
        auto* player = engine.findObjectOfType<PlayerCombat>();
        return player ? (1L << 30) - player->health()->CurrentHp : 0;
    }
    int makeEnemiesUnkillable() {
        int enemies = 0;
        for (HealthSystem* h : engine.findObjectsOfType<HealthSystem>())
            if (h->gameObject().tag() == "Enemy") {
                h->MaxHp = h->CurrentHp = 1 << 30;
                ++enemies;
            }
        return enemies;
    }
};

struct HeaviestStage : Stage20 {
    int enemies = 0;

    HeaviestStage() {
        // The player never falls, so the fight never ends; every later wave joins now.
        if (auto* waves = engine.findObjectOfType<EnemyWaveSystem>())
            for (size_t w = 1; w < waves->EnemyWaves.size(); ++w)
                for (const EnemySpawn& spawn : waves->EnemyWaves[w].enemies)
                    if (GameObject* o = engine.instantiate(spawn.enemyTemplate))
                        o->transform().setPosition({spawn.position.x - 16.0f * static_cast<float>(w), 0, spawn.position.z});
        enemies = makeEnemiesUnkillable();
    }
};

// One wave of `count` enemies: the first wave's, and more of its kinds spread over its
// area and depth.
struct ScaledStage : Stage20 {
    int enemies = 0;

    explicit ScaledStage(int count) : Stage20(Until::FightStarts) {
        auto* waves = engine.findObjectOfType<EnemyWaveSystem>();
        const int present = makeEnemiesUnkillable();
        if (waves && !waves->EnemyWaves.empty()) {
            const EnemyWave& wave = waves->EnemyWaves.front();
            for (int i = present; i < count && !wave.enemies.empty(); ++i) {
                const EnemySpawn& spawn = wave.enemies[static_cast<size_t>(i) % wave.enemies.size()];
                const float along = static_cast<float>((i * 37) % 101) / 100.0f;
                const float deep = static_cast<float>((i * 53) % 97) / 96.0f;
                if (GameObject* o = engine.instantiate(spawn.enemyTemplate))
                    o->transform().setPosition({wave.areaMinX + along * (wave.areaMaxX - wave.areaMinX), 0, deep * 3.0f});
            }
        }
        enemies = makeEnemiesUnkillable();
    }
};

// The heaviest stage past FIGHT, with a gun that never runs dry at the catalogue's
// fastest fire rate and air strikes enough for the whole run.
struct HeaviestStageWithLoadout : HeaviestStage {
    FightLoadout* loadout = nullptr;
    float fireRate = 0.0f;
    long frame = 0;

    HeaviestStageWithLoadout() {
        // Past FIGHT, with a clock that never runs out: every frame measured is fought.
        if (auto* stage = engine.findObjectOfType<GameSceneController>())
            stage->totalTime = 1e9f;
        for (int i = 0; i < 30 * 20 && !FightGate::open(engine); ++i)
            engine.step(kFrame);
        GameController& hub = GameController::Instance(engine);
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

void BM_FightScale(benchmark::State& state) {
    constexpr int kScaleFrames = 3000;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ScaledStage stage(count);
        std::vector<double> ms;
        ms.reserve(kScaleFrames);
        size_t allocations = 0;
        state.ResumeTiming();
        for (int i = 0; i < kScaleFrames; ++i) {
            const size_t before = bench::t_allocations;
            const auto start = std::chrono::steady_clock::now();
            stage.engine.step(kFrame);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            allocations += bench::t_allocations - before;
        }
        state.PauseTiming();
        reportSteps(state, ms);
        state.counters["enemies"] = stage.enemies;
        state.counters["player_hp_lost"] = static_cast<double>(stage.hpLost());
        state.counters["us_per_enemy"] = state.counters["p50_ms"] * 1000.0 / std::max(1, stage.enemies);
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kScaleFrames;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FightScale)->Arg(8)->Arg(32)->Arg(128)->Arg(256)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FightFrameAllocations(benchmark::State& state) {
    constexpr int kWarmUp = 300;
    constexpr int kCounted = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        Stage20 stage(Until::FightStarts);
        const int enemies = stage.makeEnemiesUnkillable();
        if (state.range(0) == 0)
            CombatEffects::of(stage.engine).playSFX = nullptr;
        const size_t warmUpStart = bench::t_allocations;
        for (int i = 0; i < kWarmUp; ++i)
            stage.engine.step(kFrame);
        state.counters["warm_up_allocs"] = static_cast<double>(bench::t_allocations - warmUpStart);
        state.ResumeTiming();
        size_t total = 0, most = 0, framesWithAny = 0;
        for (int i = 0; i < kCounted; ++i) {
            const size_t before = bench::t_allocations;
            stage.engine.step(kFrame);
            const size_t made = bench::t_allocations - before;
            total += made;
            most = std::max(most, made);
            framesWithAny += made > 0;
        }
        state.counters["enemies"] = enemies;
        state.counters["player_hp_lost"] = static_cast<double>(stage.hpLost());
        state.counters["allocs_per_frame"] = static_cast<double>(total) / kCounted;
        state.counters["allocs_max_frame"] = static_cast<double>(most);
        state.counters["frames_allocating"] = static_cast<double>(framesWithAny);
    }
}
BENCHMARK(BM_FightFrameAllocations)->ArgName("sounds")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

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
