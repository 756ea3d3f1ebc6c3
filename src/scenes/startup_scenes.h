#pragma once
// The scenes of the start-up, in their order: "StartUp" (the content updater, when a run
// begins there), "Splash" (the language, then the missions file from the "GameMeta"
// address), "MainMenu" (the timed loading bar), then the menus in "MainMenuNew".
#include "platform/engine/engine.h"

namespace vexo {

inline constexpr const char* kContentUpdaterScene = "StartUp";

void registerStartupScenes(Engine& engine);

// The level table on an object of its own that lives for the run. Scenes a run may begin
// in call this; a later copy removes itself.
void addLevelTable(Engine& engine);

} // namespace vexo
