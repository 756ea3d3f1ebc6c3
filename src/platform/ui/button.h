#pragma once
// A tappable rectangle. The input service sends it the taps that land on it; code may
// also press it directly.
#include "platform/ui/ui_event.h"
#include "platform/engine/component.h"

namespace vexo {

class Button : public Component {
public:
    bool interactable = true;
    UiEvent<> onClick;

    void addListener(UiEvent<>::Listener listener) { onClick.addListener(std::move(listener)); }
    // Its own switch, its object active and enabled, and every canvas group above allowing it.
    bool isInteractable() const;
    // Runs the listeners when interactable; returns whether it did.
    bool press();
};

} // namespace vexo
