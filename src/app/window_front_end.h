#pragma once
// The desktop window, where this build has one.
#include "app/launch_options.h"
#include "platform/base/result.h"

namespace vexo {

namespace sdl {
struct FrontEnd;
}

// Plays the game in a window until it is closed; returns the exit status.
int runWindowFrontEnd(const LaunchOptions& options);

// The window's code, or why there is none. Each program links one of two sources of it:
// front_end_linked.cpp, the code linked in (the tests and benchmarks), or
// front_end_loaded.cpp, the module beside the program loaded at the first call (the game,
// so that a headless start loads none of the window's libraries).
Result<const sdl::FrontEnd*> windowFrontEnd();

// Why a build without a window has no front end.
inline constexpr const char* kNoWindowInThisBuild = "no renderer";

} // namespace vexo
