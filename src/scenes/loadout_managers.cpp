/*
 * Defines addLoadoutManagers with an empty body, so calling it adds nothing.
 */
#include "scenes/persistent_managers.h"

namespace vexo {

void addLoadoutManagers(Engine&) {}

} // namespace vexo
