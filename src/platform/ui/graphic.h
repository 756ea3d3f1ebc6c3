#pragma once
// What the front end draws: a coloured piece of an interface object's rectangle. Widgets
// draw nothing themselves; the drawn flag is the component's enabled flag, so
// `text.setEnabled(false)` hides a label and keeps its content.
#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class RectTransform;

class Graphic : public Component {
public:
    Graphic() { field("raycastTarget", raycastTarget); }
    Color color = Color::white();
    // Whether the graphic catches taps (and so hides what lies below from them).
    bool raycastTarget = true;

    bool drawn() const { return isActiveAndEnabled(); }
    void setDrawn(bool drawn) { setEnabled(drawn); }
    // The colour's alpha times the canvas groups above.
    float effectiveAlpha() const;
    RectTransform* rectTransform() const;
};

} // namespace vexo
