/*
 * Adds nothing, so the call from addPersistentManagers has no effect.
 */
#include "scenes/persistent_managers.h"

namespace vexo {

void addRetentionManagers(Engine&) {}

} // namespace vexo
