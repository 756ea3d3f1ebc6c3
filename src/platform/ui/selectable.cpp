/*
 * Combines a widget's own switch, its object's state and the canvas groups' verdict.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace vexo {

bool Selectable::isInteractable() const {
    return interactable && isAlive() && isActiveAndEnabled() && groupsInteractable(gameObject());
}

} // namespace vexo
