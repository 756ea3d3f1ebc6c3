#pragma once
// A label.
#include <string>

#include "platform/ui/graphic.h"

namespace vexo {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() {
        raycastTarget = false; // labels sit on buttons; taps go through them
        field("text", text);
        field("fontSize", fontSize);
    }
    explicit Text(std::string initial) : Text() { text = std::move(initial); }

    std::string text;
    int fontSize = 24;
    // When set, a text too long for its box shrinks down to this size (text_fit.h); past
    // it, the words run out of the box and the layout audit reports them.
    int minFontSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

} // namespace vexo
