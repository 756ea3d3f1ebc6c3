#pragma once
// Fades a panel in (opacity 0 -> 1) or out (1 -> 0) by steps of 0.03 every `speed`
// seconds of game time, each time the panel is shown; a full fade takes 34 steps after a
// first wait of 0.1 s. With `autoHide` the panel hides itself at the end.
#include "platform/engine/engine.h"
#include "platform/ui/canvas_group.h"

namespace vexo {

class ScreenFader : public Component {
public:
    ScreenFader();
    bool isForward = true;
    float speed = 0.04f;
    Ref<CanvasGroup> cg;
    bool autoHide = false;

    void awake() override;
    void onEnable() override;
    // Puts the opacity where the next showing starts.
    void onDisable() override;

private:
    Routine fade(bool in);
};

} // namespace vexo
