/*
 * Converts float colours to 8-bit channels, clamping and rounding.
 */
#include "platform/sdl/rgba.h"

#include <cmath>

namespace vexo::sdl {

namespace {
uint8_t channel(float v) {
    // Written as a negation so that NaN, which fails the comparison, gives 0.
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}
} // namespace

Rgba8 toRgba8(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

} // namespace vexo::sdl
