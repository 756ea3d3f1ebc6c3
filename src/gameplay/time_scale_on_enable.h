#pragma once
// Freezes game time whenever its object is shown: every clock, wait and tween of the stage
// stops with it.
#include "platform/engine/component.h"

namespace vexo {

class TimeScaleOnEnable : public Component {
public:
    void onEnable() override;
};

} // namespace vexo
