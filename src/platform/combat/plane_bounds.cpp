/*
 * Limits x and z to the bounds, ends included; the height y passes unchanged.
 */
#include "platform/combat/plane_bounds.h"

#include <algorithm>

namespace vexo {

Vec3 PlaneBounds::clamp(Vec3 p) const {
    return {std::clamp(p.x, minX, maxX), p.y, std::clamp(p.z, minZ, maxZ)};
}

} // namespace vexo
