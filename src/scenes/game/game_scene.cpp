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
// from the command line; otherwise the hub's choice stands.
void applyStageSettings(Engine& e) {
    const Settings& s = e.settings();
    if (!s.has("fight.mission") && !s.has("fight.stage"))
        return;
    GameController& hub = GameController::Instance();
    hub.SelectedMission = std::max(1, s.getInt("fight.mission", hub.SelectedMission));
    hub.SelectedLevel = std::max(1, s.getInt("fight.stage", hub.SelectedLevel));
}

void buildGame(Engine& e) {
    applyStageSettings(e);
    const WaveContent content = loadWaveContent(e.resources());
    registerFightTemplates(e, content);
    buildFightWorld(e, content);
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
