/*
 * Registers the shared UI templates, then the startup, main menu, game and store scenes, with the
 * engine it is given.
 */
#include "scenes/game_scenes.h"

#include "scenes/game/game_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/startup_scenes.h"
#include "scenes/store_scene.h"
#include "scenes/common/templates_ui.h"

namespace vexo {

void registerGameScenes(Engine& engine) {
    registerUiTemplates(engine);
    registerStartupScenes(engine);
    registerMainMenuScene(engine);
    registerGameScene(engine);
    registerStoreScene(engine);
}

} // namespace vexo
