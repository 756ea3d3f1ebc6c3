#include "scenes/game_scenes.h"

namespace vexo {

void registerGameScenes(Engine& engine) {
    for (const char* name : {"Splash", "MainMenu", "MainMenuNew", "Game", "Stage_Swamp", "Stage_Ninja", "Store"})
        if (!engine.hasScene(name))
            engine.registerScene(name, [](Engine&) {});
}

} // namespace vexo
