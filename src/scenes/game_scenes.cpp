#include "scenes/game_scenes.h"

#include "scenes/persistent_managers.h"
#include "scenes/startup_scenes.h"
#include "scenes/templates_ui.h"

namespace vexo {

void registerGameScenes(Engine& engine) {
    registerUiTemplates(engine);
    registerStartupScenes(engine);
    // Scenes whose content comes later: each still brings the long-lived managers, so a run
    // started in any of them finds the hub filled.
    for (const char* name : {"MainMenuNew", "Game", "Stage_Swamp", "Stage_Ninja", "Store"})
        if (!engine.hasScene(name))
            engine.registerScene(name, [](Engine& e) { addPersistentManagers(e); });
}

} // namespace vexo
