#include "platform/ui/button.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace vexo {

bool Button::isInteractable() const {
    return interactable && isAlive() && isActiveAndEnabled() && groupsInteractable(gameObject());
}

bool Button::press() {
    if (!isInteractable())
        return false;
    onClick.invoke();
    return true;
}

} // namespace vexo
