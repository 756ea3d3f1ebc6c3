// The desktop window where this build has one; without it, a stand-in that says how else
// to play.
#include "app/window_front_end.h"

#if VEXO_HAS_WINDOW

#include "app/game_launch.h"
#include "platform/sdl/window_loop.h"

namespace vexo {

bool hasWindowFrontEnd() { return true; }

int runWindowFrontEnd(const LaunchOptions& options) {
    std::unique_ptr<Engine> engine = launchGame(options);
    engine->log().setEcho(true);
    return sdl::runWindow(*engine);
}

} // namespace vexo

#else

#include <cstdio>

namespace vexo {

bool hasWindowFrontEnd() { return false; }

int runWindowFrontEnd(const LaunchOptions&) {
    std::fputs("vexo: this build has no window; run `vexo --headless` to drive the game by commands.\n", stderr);
    return 1;
}

} // namespace vexo

#endif
