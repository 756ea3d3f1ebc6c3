#pragma once
// Colours as the renderer takes them: 8 bits a channel.
#include <cstdint>

#include "platform/base/math.h"

namespace vexo::sdl {

struct Rgba8 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    bool operator==(const Rgba8&) const = default;
};

// Channels outside 0..1, or not numbers, are clamped (NaN reads as 0).
Rgba8 toRgba8(const Color& c);

// Component-wise product, as a tint combines with a sprite's own colour.
inline Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace vexo::sdl
