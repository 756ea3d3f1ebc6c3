#pragma once
// A 32-bit ARGB surface in memory and the software renderer that draws into it: what the
// painter blends into directly, for shots and for the window alike.
#include "platform/sdl/sdl_handles.h"

namespace vexo::sdl {

struct SoftwareTarget {
    SurfacePtr surface;
    RendererPtr renderer; // declared last: it goes before its surface

    // Empty handles when SDL cannot make them (SDL's error is left for the caller).
    static SoftwareTarget make(int width, int height);
};

} // namespace vexo::sdl
