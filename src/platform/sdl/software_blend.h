#pragma once
// Alpha blending straight into a 32-bit ARGB surface, for the software renderer: SDL's own
// blending fills and modulated copies run several times slower than these loops.
#include <cstdint>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/rgba.h"

struct SDL_Surface;

namespace vexo::sdl {

// The overlap of two rectangles; empty when they do not meet.
PixelRect intersect(const PixelRect& a, const PixelRect& b);

// `colour` over `area` (already inside the target).
void blendFill(SDL_Surface& target, const PixelRect& area, Rgba8 colour);
// The part `from` of `source` (ARGB8888) at (x, y), unscaled, each pixel tinted by `tint`
// (a channel-wise product) and blended over the target; only `clip` is touched.
void blendCopy(SDL_Surface& target, const PixelRect& clip, const SDL_Surface& source, const PixelRect& from, int x,
               int y, Rgba8 tint);

} // namespace vexo::sdl
