#pragma once
// Keeps a layout made for a width on a narrower screen: the object is laid out at least
// `minWidth` wide, centred on its parent, and scaled down as a whole until it fits the
// parent's width. On a parent as wide or wider it simply fills it. The height stays the
// parent's, so content anchored to the top or bottom moves in by the same scale.
#include "platform/engine/component.h"

namespace vexo {

class FitWidth : public Component {
public:
    float minWidth = 1280.0f;

    void awake() override { fit(); }
    void onEnable() override { fit(); }
    // The screen may change shape while it shows (a window resized).
    void update() override { fit(); }
    void fit();
};

} // namespace vexo
