#pragma once
// A tappable rectangle. The input service sends it the taps that land on it; code may
// also press it directly.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace vexo {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    void addListener(UiEvent<>::Listener listener) { onClick.addListener(std::move(listener)); }
    // Runs the listeners when interactable; returns whether it did.
    bool press();
};

} // namespace vexo
