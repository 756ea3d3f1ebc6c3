#pragma once
// The easing curves of interface animations. Each maps normalised time 0..1 to progress
// 0..1; a tween then interpolates start -> end with that progress, so the curves hold
// whatever the start value is.
#include <cstdint>

namespace vexo {

enum class Ease : uint8_t { Linear, InQuad, InBounce, OutBounce, InOutBounce };

namespace ease {

inline float linear(float t) { return t; }

inline float inQuad(float t) { return t * t; }

// Four parabolic arcs of falling heights: 1, then 0.25, 0.0625 and 0.015625 below 1.
inline float outBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

inline float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

inline float inOutBounce(float t) {
    return t < 0.5f ? inBounce(t * 2.0f) * 0.5f : outBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

} // namespace ease

inline float evaluate(Ease e, float t) {
    switch (e) {
    case Ease::Linear: return ease::linear(t);
    case Ease::InQuad: return ease::inQuad(t);
    case Ease::InBounce: return ease::inBounce(t);
    case Ease::OutBounce: return ease::outBounce(t);
    case Ease::InOutBounce: return ease::inOutBounce(t);
    }
    return t;
}

} // namespace vexo
