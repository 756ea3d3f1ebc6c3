#pragma once
// Makes the engine of a run from the command line, the way both front ends start the game.
#include <memory>

#include "app/launch_options.h"
#include "platform/engine/engine.h"

namespace vexo {

std::unique_ptr<Engine> launchGame(const LaunchOptions& options);

} // namespace vexo
