/*
 * Whitens the video button on the first showing only, and on hiding closes the reward window and
 * has the store rewrite its totals; any of the references may be unset.
 */
#include "economy/not_enough_coins_ui.h"

#include "economy/store_ui_controller.h"
#include "platform/ui/image.h"

namespace vexo {

void NotEnoughCoinsUI::onEnable() {
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (videoBtn)
        videoBtn->color = Color::white();
}

void NotEnoughCoinsUI::onDisable() {
    if (congratsWindow)
        congratsWindow->setActive(false);
    if (refStoreUI)
        refStoreUI->UpdateUI();
}

void NotEnoughCoinsUI::OkBtnClicked() {
    if (refStoreUI)
        refStoreUI->BackClicked();
}

} // namespace vexo
