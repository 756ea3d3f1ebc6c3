#pragma once
// What the top bar implements so the screen handler can tell it, after every switch,
// which screen is showing. The handler finds it among the scene's components.
#include "core/screen_id.h"

namespace vexo {

class ScreenSwitchListener {
public:
    virtual ~ScreenSwitchListener() = default;
    virtual void showBtnAccordingToScreen(ScreenId id) = 0;
};

} // namespace vexo
