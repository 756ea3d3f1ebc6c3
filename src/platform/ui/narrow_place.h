#pragma once
// A second place for an object on a narrow screen: while its parent is narrower than
// `belowWidth` the object sits at `narrowPosition`, otherwise where it was laid out. Its
// anchors stay, so a corner's item keeps to its corner (a top bar's icons take a second
// row under a strip that a narrow screen cannot spare).
#include "platform/base/math.h"
#include "platform/engine/component.h"

namespace vexo {

class NarrowPlace : public Component {
public:
    float belowWidth = 0.0f;
    Vec2 narrowPosition;

    void awake() override;
    void onEnable() override { place(); }
    // The screen may change shape while it shows (a window resized).
    void update() override { place(); }
    void place();

private:
    Vec2 m_widePosition;
};

} // namespace vexo
