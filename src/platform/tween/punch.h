#pragma once
// The punch: from its start value the target swings out along `punch`, back past the start
// (as far as `elasticity` allows), out again, each swing smaller, and comes to rest at the
// start. The number of swings is `vibrato` per second of `duration` (at least two); later
// swings take longer, the i-th lasting in proportion to i + 1.
#include "platform/base/math.h"
#include "platform/tween/ease.h"

namespace vexo {

// The offset from the start value at normalised time t (0..1).
Vec3 punchOffset(Vec3 punch, float duration, int vibrato, float elasticity, Ease ease, float t);

} // namespace vexo
