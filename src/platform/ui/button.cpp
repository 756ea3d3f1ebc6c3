/*
 * Emits the click signal for presses that arrive while interactable.
 */
#include "platform/ui/button.h"

namespace vexo {

bool Button::press() {
    if (!isInteractable())
        return false;
    onClick.emit();
    return true;
}

} // namespace vexo
