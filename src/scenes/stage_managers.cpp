/*
 * Leaves the engine as it is when addPersistentManagers calls it.
 */
#include "scenes/persistent_managers.h"

namespace vexo {

void addStageManagers(Engine&) {}

} // namespace vexo
