#pragma once
// The main menu's watch-video panel: its cancel button and the back key close it.
#include "platform/engine/engine.h"

namespace vexo {

class WatchAdPanelUi : public Component {
public:
    void awake() override;
    void update() override;

    void Cancel();
};

} // namespace vexo
