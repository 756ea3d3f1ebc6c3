#pragma once
// A tappable rectangle. The input service sends it the taps that land on it; code may
// also press it directly.
#include "platform/base/signal.h"
#include "platform/ui/selectable.h"

namespace vexo {

class Button : public Selectable {
public:
    Signal<> onClick;

    // Runs the listeners when interactable; returns whether it did.
    bool press();
};

} // namespace vexo
