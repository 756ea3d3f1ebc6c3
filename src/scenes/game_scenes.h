#pragma once
// Every named scene and template of the game, registered with an engine.
#include "platform/engine/engine.h"

namespace vexo {

// The scene a launch starts in.
inline constexpr const char* kOpeningScene = "Splash";

void registerGameScenes(Engine& engine);

} // namespace vexo
