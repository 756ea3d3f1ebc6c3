#pragma once
// Makes the engine of a run from the command line, the way both front ends start the game.
#include <memory>

#include "app/launch_options.h"
#include "platform/engine/engine.h"

namespace vexo {

// Empty, after a message on stderr, when the command line names no scene of the game.
std::unique_ptr<Engine> launchGame(const LaunchOptions& options);

// What vexo returns when its command line is wrong.
inline constexpr int kBadCommandLineStatus = 2;

} // namespace vexo
