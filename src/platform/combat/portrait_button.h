#pragma once
// A character portrait of a selection screen. A click marks it `Selected` and hands its
// template to whoever listens.
#include <string>

#include "platform/engine/component.h"
#include "platform/base/signal.h"

namespace vexo {

class PortraitButton : public Component {
public:
    std::string playerPrefab;
    bool Selected = false;
    Signal<const std::string&> onSelect;

    PortraitButton();
    void OnClick();
    void ResetButton() { Selected = false; }
    // Unselects every portrait of the loaded scenes.
    static void ResetAllButtons(Engine& engine);
};

} // namespace vexo
