// Stands in for the window until the SDL front end is built.
#include <cstdio>

#include "app/window_front_end.h"

namespace vexo {

bool hasWindowFrontEnd() { return false; }

int runWindowFrontEnd(const LaunchOptions&) {
    std::fputs("vexo: this build has no window; run `vexo --headless` to drive the game by commands.\n", stderr);
    return 1;
}

} // namespace vexo
