/*
 * Shows one tab at a time by switching the entries at the same index of two lists, the panels and
 * the selected marks. screenId keeps its value while the panel is disabled, so enabling it again
 * brings back the tab last chosen.
 */
#include "retention/task_panel_ui.h"

#include "ui/hub_shortcuts.h"
#include "ui/rewardpopup_ui_controller.h"
#include "ui/menu_links.h"

namespace vexo {

void TaskPanelUI::showTab(int id, bool shown) {
    // Each list is checked on its own, so they may differ in length, and an index outside a list
    // or an empty reference is skipped.
    for (auto* list : {&panelsArray, &selectedPanel})
        if (id >= 0 && static_cast<size_t>(id) < list->size())
            if (GameObject* o = (*list)[static_cast<size_t>(id)].get())
                o->setActive(shown);
}

void TaskPanelUI::awake() { field("screenId", screenId, Access::ReadOnly); }

void TaskPanelUI::onEnable() {
    Debug::log("enable called");
    showTab(screenId, true);
}

void TaskPanelUI::onDisable() {
    Debug::log("Disable called");
    showTab(screenId, false);
    // Otherwise a popup left open would still be active when the panel is next enabled.
    if (rewardScreen)
        rewardScreen->setActive(false);
}

void TaskPanelUI::setSelectedBtn(int id) {
    if (id == screenId)
        return;
    // The old tab has to be hidden before screenId is overwritten, because the index is its only
    // record.
    showTab(screenId, false);
    screenId = id;
    showTab(screenId, true);
    playButtonClick(engine());
}

void TaskPanelUI::Exit() {
    showMainMenu(engine());
    playButtonClick(engine());
}

void TaskPanelUI::PlayRewardAnimation() {
    if (!rewardScreen)
        return;
    if (auto* popup = rewardScreen->getComponent<RewardpopupUIController>())
        popup->enableAndSet(rewardSprites.empty() ? std::string() : rewardSprites[0], 0, 0);
}

} // namespace vexo
