/*
 * Allocates the surface before the renderer that draws into it; if the surface fails, no renderer
 * is attempted and both stay null.
 */
#include "platform/sdl/software_target.h"

namespace vexo::sdl {

SoftwareTarget SoftwareTarget::make(int width, int height) {
    SoftwareTarget target;
    target.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (target.surface)
        target.renderer.reset(SDL_CreateSoftwareRenderer(target.surface.get()));
    return target;
}

} // namespace vexo::sdl
