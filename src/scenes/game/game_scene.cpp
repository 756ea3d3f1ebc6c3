#include "scenes/game/game_scene.h"

#include "core/game_controller.h"
#include "platform/combat/menu_manager.h"
#include "platform/ui/canvas.h"
#include "scenes/game/environment_scenes.h"
#include "scenes/game/fight_hud.h"
#include "scenes/game/fight_templates.h"
#include "scenes/game/fight_world.h"
#include "scenes/game/game_build.h"
#include "scenes/game/wave_content.h"
#include "scenes/common/persistent_managers.h"
#include "scenes/common/retention_objects.h"

namespace vexo {

namespace {

// "fight.mission" and "fight.stage" choose the stage when the scene is entered straight
// from the command line; otherwise the hub's choice stands. They choose the first stage
// only: Next and Replay go on from the hub's choice, which the round keeps.
struct StageSettingsTaken {
    bool done = false;
};

void applyStageSettings(Engine& e) {
    const Settings& s = e.settings();
    bool& taken = e.statics<StageSettingsTaken>().done;
    if (taken || (!s.has("fight.mission") && !s.has("fight.stage")))
        return;
    taken = true;
    GameController& hub = GameController::Instance(e);
    hub.SelectedMission = std::max(1, s.getInt("fight.mission", hub.SelectedMission));
    hub.SelectedLevel = std::max(1, s.getInt("fight.stage", hub.SelectedLevel));
}

void buildGame(Engine& e) {
    applyStageSettings(e);
    const WaveContent content = loadWaveContent(e.resources());
    registerFightTemplates(e, content);
    buildFightWorld(e, content, GameController::Instance(e).SelectedMission);
    GameBuild game{e, createCanvas(e)};
    MenuManager& menus = buildFightHud(e, game.canvas);
    game.menus = &menus;
    buildStageFlowUi(game);
    buildLoadoutHud(game);
    buildInGameStore(game);
    raiseFader(menus);
    addPersistentManagers(e);
    addLeaderBoardController(e);
}

} // namespace

void registerGameScene(Engine& engine) {
    engine.registerScene(kGameScene, buildGame);
    registerEnvironmentScenes(engine);
}

} // namespace vexo
