/*
 * Sets the engine's time scale to 0 on enable.
 */
#include "gameplay/time_scale_on_enable.h"

#include "platform/engine/engine.h"

namespace vexo {

void TimeScaleOnEnable::onEnable() { engine().setTimeScale(0.0f); }

} // namespace vexo
