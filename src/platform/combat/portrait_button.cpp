/*
 * Marks a clicked portrait before telling listeners, so they already see it Selected. A click
 * leaves other portraits marked; ResetAllButtons clears them, the clicked one included.
 */
#include "platform/combat/portrait_button.h"

#include "platform/engine/engine.h"

namespace vexo {

PortraitButton::PortraitButton() {
    field("playerPrefab", playerPrefab);
    field("Selected", Selected);
    expose("OnClick", &PortraitButton::OnClick);
}

void PortraitButton::OnClick() {
    Selected = true;
    onSelect.emit(playerPrefab);
}

void PortraitButton::ResetAllButtons(Engine& engine) {
    for (PortraitButton* p : engine.findObjectsOfType<PortraitButton>(true))
        p->ResetButton();
}

} // namespace vexo
