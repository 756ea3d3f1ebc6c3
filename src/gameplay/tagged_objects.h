#pragma once
// Objects of the loaded scenes by tag.
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

// Every live active object tagged `tag`, in hierarchy order.
std::vector<GameObject*> objectsTagged(Engine& engine, std::string_view tag);

} // namespace vexo
