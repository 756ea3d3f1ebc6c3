/*
 * Hides the panel's game object through Cancel, which awake exposes by name and update also calls
 * on Escape.
 */
#include "ads/watch_ad_panel_ui.h"

#include "platform/input/input.h"

namespace vexo {

void WatchAdPanelUi::awake() { expose("Cancel", &WatchAdPanelUi::Cancel); }

void WatchAdPanelUi::update() {
    if (engine().service<Input>().getKeyDown(KeyCode::Escape))
        Cancel();
}

void WatchAdPanelUi::Cancel() { gameObject().setActive(false); }

} // namespace vexo
