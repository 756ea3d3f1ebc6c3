#include "scenes/game/game_scene.h"

#include "platform/ui/canvas.h"
#include "scenes/game/game_build.h"
#include "scenes/persistent_managers.h"

namespace vexo {

namespace {

void buildGame(Engine& e) {
    GameBuild game{e, createCanvas(e)};
    buildStageFlowUi(game);
    buildInGameStore(game);
    addPersistentManagers(e);
}

} // namespace

void registerGameScene(Engine& engine) {
    engine.registerScene(kGameScene, buildGame);
    for (const char* name : {"Stage_Swamp", "Stage_Ninja"})
        engine.registerScene(name, [](Engine& e) { addPersistentManagers(e); });
}

} // namespace vexo
