#pragma once
// The long-lived managers every scene a run may begin in brings along. The first copy of
// each registers at the hub and survives scene changes; the copies later scenes bring
// remove themselves.
#include "platform/engine/engine.h"

namespace vexo {

void addPersistentManagers(Engine& engine);

} // namespace vexo
