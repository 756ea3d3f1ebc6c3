#pragma once
// The scenes of the start-up, in their order: "StartUp" (the content updater, when a run
// begins there), "Splash" (the language, then the missions file from the "GameMeta"
// address), "MainMenu" (the timed loading bar), then the menus in "MainMenuNew".
#include "platform/engine/engine.h"

namespace vexo {

inline constexpr const char* kContentUpdaterScene = "StartUp";

void registerStartupScenes(Engine& engine);

} // namespace vexo
