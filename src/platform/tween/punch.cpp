/*
 * Finds the swing that covers time t and eases between that swing's two end points, both offsets
 * from the start value. No state is kept between calls.
 */
#include "platform/tween/punch.h"

#include <algorithm>

namespace vexo {

namespace {
Vec3 clampLength(Vec3 v, float maxLength) {
    const float length = v.length();
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

// Where swing i ends, as an offset from the start.
Vec3 waypoint(Vec3 punch, int i, int swings, float elasticity) {
    if (i == swings - 1)
        return {};
    if (i == 0)
        return punch;
    const float strength = punch.length() * (1.0f - static_cast<float>(i) / static_cast<float>(swings));
    // Odd swings end on the far side of the start. With a punch of length 1, four swings and
    // elasticity 1 the ends are 1, -0.75, 0.5 and 0; elasticity 0 stops the odd ones at the start.
    return (i % 2 != 0) ? clampLength(punch, strength * elasticity) * -1.0f : clampLength(punch, strength);
}
} // namespace

Vec3 punchOffset(Vec3 punch, float duration, int vibrato, float elasticity, Ease ease, float t) {
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    if (t >= 1.0f)
        return {};
    t = std::max(0.0f, t);
    // Swing i spans (i + 1) parts of the whole, of which there are swings(swings + 1)/2.
    const float parts = static_cast<float>(swings) * static_cast<float>(swings + 1) * 0.5f;
    float begin = 0.0f;
    for (int i = 0; i < swings; ++i) {
        const float end = begin + static_cast<float>(i + 1) / parts;
        // Three swings make 6 parts and end at 1/6, 3/6 and 1. The last swing takes whatever t
        // rounding leaves over.
        if (t < end || i == swings - 1) {
            const float local = std::clamp((t - begin) / (end - begin), 0.0f, 1.0f);
            const Vec3 from = i == 0 ? Vec3{} : waypoint(punch, i - 1, swings, elasticity);
            const Vec3 to = waypoint(punch, i, swings, elasticity);
            return from + (to - from) * evaluate(ease, local);
        }
        begin = end;
    }
    return {};
}

} // namespace vexo
