/*
 * Builds the "World" object and hangs the fight's level settings, audio, camera, input, start
 * positions and enemy waves on it. The mission decides only which waves are used; the rest is the
 * same for every mission. Start markers and wave sets are both made in stage order from 1 to
 * kStageCount, so entry k - 1 of either list belongs to stage k.
 */
#include "scenes/game/fight_world.h"

#include "gameplay/enemy_wave_system_manager.h"
#include "gameplay/player_spawn_point.h"
#include "gameplay/stage_fallback.h"
#include "platform/combat/camera_follow.h"
#include "platform/combat/combat_effects.h"
#include "platform/combat/enemy_wave_system.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/level_init.h"
#include "platform/combat/plane_bounds.h"
#include "platform/engine/engine.h"
#include "scenes/game/fight_audio.h"
#include "scenes/game/fight_templates.h"
#include "scenes/game/wave_content.h"
#include "ui/game_settings.h"
#include "ui/global_audio_player.h"

namespace vexo {

namespace {

void addLevelSettings(Engine& e, GameObject& world) {
    auto& init = world.addComponent<LevelInit>();
    // If the settings cannot be loaded, LevelInit keeps its own time scale and frame rate.
    if (const auto settings = GameSettings::load(e.resources())) {
        init.timeScale = settings->timeScale;
        init.framerate = settings->framerate;
    }
    // Combat code plays sounds through this callback. It holds the engine by reference, so it must
    // not be called after the engine is gone.
    CombatEffects::of(e).playSFX = [&e](const std::string& name, Vec3 at) { GlobalAudioPlayer::PlaySFXAtPosition(e, name, at); };
    // The start markers at x 2 and depth 0.8 to 2.0 must stay inside these bounds.
    PlaneBounds::of(e) = PlaneBounds{0.0f, 16.0f, 0.0f, 2.8f};
}

void addSpawnPoint(Engine& e, GameObject& world) {
    GameObject& o = e.createObject("PlayerSpawnPoint", &world);
    o.transform().setLocalPosition({2.0f, 0.0f, 1.4f});
    auto& spawn = o.addComponent<PlayerSpawnPoint>();
    spawn.defaultPlayerPrefab = kDefaultPlayer;
    // The depth repeats every three stages: stage 1 starts at 1.4, stage 2 at 2.0 and stage 3 at
    // 0.8.
    for (int k = 1; k <= kStageCount; ++k) {
        GameObject& marker = e.createObject("PlayerPos" + std::to_string(k), &world);
        // Later stages start the player nearer the back of the strip or the front.
        marker.transform().setLocalPosition({2.0f, 0.0f, 0.8f + static_cast<float>(k % 3) * 0.6f});
        spawn.playerPos.emplace_back(marker);
    }
}

void addWaveSets(Engine& e, GameObject& world, const std::vector<StageWaves>& stages) {
    GameObject& o = e.createObject("EnemyWaveSystemManager", &world);
    auto& manager = o.addComponent<EnemyWaveSystemManager>();
    for (int k = 1; k <= kStageCount; ++k) {
        GameObject& set = e.createObject("WaveSet" + std::to_string(k), &o);
        // Every set starts switched off, so that the waves of all the stages do not run at once.
        set.setActive(false);
        auto& waves = set.addComponent<EnemyWaveSystem>();
        // Without authored stages the sets are still created, with default waves, so the list
        // keeps its full length.
        if (!stages.empty()) {
            // Stages past the last authored one repeat it: with 5 authored, stage 3 takes index 2
            // and stage 9 takes index 4. The emptiness check above keeps the subtraction from
            // wrapping below zero.
            const StageWaves& stage = stages[std::min<size_t>(static_cast<size_t>(k), stages.size()) - 1];
            waves.EnemyWaves = stage.waves;
            waves.maxAttackers = stage.attackers;
        }
        manager.levelEnemyWaveSystem.emplace_back(waves);
    }
}

} // namespace

GameObject& buildFightWorld(Engine& e, const WaveContent& content, int mission) {
    GameObject& world = e.createObject("World");
    addLevelSettings(e, world);
    addFightAudio(e, world);
    e.createObject("Main Camera", &world).addComponent<CameraFollow>();
    auto& input = e.createObject("InputManager", &world).addComponent<InputManager>();
    // Other platforms keep the input type InputManager starts with.
    if (e.app().platform == RuntimePlatform::Android)
        input.inputType = INPUTTYPE::TOUCHSCREEN;
    addSpawnPoint(e, world);
    addWaveSets(e, world, content.stagesOf(mission));
    world.addComponent<StageFallback>();
    return world;
}

} // namespace vexo
