#pragma once
// The desktop window, where this build has one.
#include "app/launch_options.h"

namespace vexo {

bool hasWindowFrontEnd();
// Plays the game in a window until it is closed; returns the exit status.
int runWindowFrontEnd(const LaunchOptions& options);

} // namespace vexo
