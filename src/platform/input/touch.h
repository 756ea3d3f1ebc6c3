#pragma once
#include "platform/base/math.h"

namespace vexo {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;      // screen pixels from the lower-left corner
    Vec2 deltaPosition; // since the previous frame
};

} // namespace vexo
