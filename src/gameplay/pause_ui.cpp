/*
 * Opens and closes the pause menu over a stage, requests an interstitial on each enable, and ties
 * the slider to the stored sensitivity by a fixed offset.
 */
#include "gameplay/pause_ui.h"

#include "core/constants.h"
#include "platform/combat/menu_manager.h"
#include "platform/ui/slider.h"
#include "ui/hub_shortcuts.h"

namespace vexo {

PauseUI::PauseUI() {
    expose("Resume", &PauseUI::Resume);
    expose("Pause", &PauseUI::Pause);
}

void PauseUI::onEnable() { requestInterstitial(engine(), "Pause"); }

void PauseUI::start() {
    // A stored 1.2 shows as 0.7, and sensitivityChanged adds the 0.5 back. Notify::No keeps this
    // initial set from being reported as a change.
    if (sensitivity)
        sensitivity->setValue(Constants::getSensitivity(engine()) - kSliderOffset, Notify::No);
}

void PauseUI::sensitivityChanged() {
    if (sensitivity)
        Constants::setSensitivity(engine(), sensitivity->value() + kSliderOffset);
}

void PauseUI::Resume() { UIClicks("Resume"); }

bool PauseUI::overEndScreen(const MenuManager& menus) {
    return menus.isOpen("GameOver") || menus.isOpen("LevelComplete");
}

void PauseUI::Pause() {
    MenuManager* menus = engine().findObjectOfType<MenuManager>();
    // The end screens offer their own buttons; a pause under them could never be closed.
    if (!menus || menus->isOpen("Pause Screen") || overEndScreen(*menus))
        return;
    // Only the touch controls are closed; the other open menus stay up under the pause screen.
    menus->closeMenu("TouchScreenControls");
    menus->showMenu("Pause Screen", MenuManager::Others::Keep);
}

} // namespace vexo
