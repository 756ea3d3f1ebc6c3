/*
 * Adds no objects; addPersistentManagers calls it last, without effect.
 */
#include "scenes/persistent_managers.h"

namespace vexo {

void addShellManagers(Engine&) {}

} // namespace vexo
