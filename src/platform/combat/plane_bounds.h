#pragma once
// The part of the plane units may stand on: the stage's depth strip, and along x the
// area of the running wave, so the fight stays on screen until the wave is cleared.
#include "platform/engine/engine.h"

namespace vexo {

struct PlaneBounds {
    float minX = -1000.0f;
    float maxX = 1000.0f;
    float minZ = 0.0f;
    float maxZ = 3.0f;

    Vec3 clamp(Vec3 p) const;
    static PlaneBounds& of(Engine& engine) { return engine.statics<PlaneBounds>(); }
};

} // namespace vexo
