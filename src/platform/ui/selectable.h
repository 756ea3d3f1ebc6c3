#pragma once
// The widgets a tap can reach: buttons, sliders, dropdowns.
#include "platform/engine/component.h"

namespace vexo {

class Selectable : public Component {
public:
    Selectable() { field("interactable", interactable); }
    bool interactable = true;

    // Its own switch, its object active and enabled, and every canvas group above allowing it.
    bool isInteractable() const;
};

} // namespace vexo
