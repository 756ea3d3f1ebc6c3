/*
 * Gives tests a running fight whose stored values they chose themselves. The constructor writes
 * those values, loads the scene and steps until the fight starts; the accessors then look up the
 * ledger, the loadout and the player's parts afresh on each call. Those returning references need
 * their object to exist, since they dereference without a check.
 */
#pragma once
// A stage of the gameplay scene with a ledger set up before it loads, stepped past its
// countdown, and its loadout at hand.
#include <functional>

#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "gameplay/fight_loadout.h"
#include "gameplay/game_scene_controller.h"
#include "platform/combat/health_system.h"
#include "platform/combat/player_combat.h"
#include "platform/combat/player_gun.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "scenes/game/game_scene.h"
#include "scenes/common/templates_ui.h"
#include "support/recorder.h"

namespace vexo::test {

struct LoadoutStage {
    Engine engine;

    // The callback must not be empty, as calling an empty std::function throws. It runs before the
    // scene loads, so objects set up during loading find its values.
    explicit LoadoutStage(const std::function<void(Prefs&)>& stored, int stage = 1, EngineOptions options = {})
        : engine(std::move(options)) {
        stored(engine.prefs());
        registerUiTemplates(engine);
        registerGameScene(engine);
        engine.settings().setNumber("fight.stage", stage);
        engine.loadScene(kGameScene);
        engine.applyPendingLoads();
        // Gives up after 600 frames without failing; started() tells whether the fight began.
        for (int i = 0; i < 30 * 20 && !started(); ++i)
            step();
    }
    bool started() {
        const GameController* hub = GameController::existing(engine);
        const GameSceneController* stage = hub ? hub->gameSceneController.get() : nullptr;
        return stage && stage->isGameStarted;
    }
    void step(int frames = 1) { runFrames(engine, frames); }
    StoreManager& ledger() { return *GameController::Instance(engine).storeManager.get(); }
    FightLoadout& loadout() { return *engine.findObjectOfType<FightLoadout>(); }
    PlayerCombat& player() { return *engine.findObjectOfType<PlayerCombat>(); }
    HealthSystem& health() { return *player().health(); }
    PlayerGun& gun() { return *player().gameObject().getComponent<PlayerGun>(); }
    std::string text(const char* name) {
        // A missing object and one without a Text both yield a placeholder with the name, so a
        // failed comparison shows which label was absent.
        GameObject* o = engine.find(name);
        Text* t = o ? o->getComponent<Text>() : nullptr;
        return t ? t->text : "<no text " + std::string(name) + ">";
    }
    // A key down for one frame, as a player taps it.
    void tap(KeyCode key) {
        engine.service<Input>().pressKey(key);
        step();
        // No frame follows the release, so it is seen on the caller's next step.
        engine.service<Input>().releaseKey(key);
    }
};

} // namespace vexo::test
