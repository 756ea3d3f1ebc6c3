/*
 * Runs a button's click listeners only while it is interactable; a refused press returns false.
 */
#include "platform/ui/button.h"

namespace vexo {

bool Button::press() {
    if (!isInteractable())
        return false;
    onClick.invoke();
    return true;
}

} // namespace vexo
