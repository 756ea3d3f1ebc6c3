/*
 * Turns a panel button's action name into a scene change, a return to play or an ad request. The
 * click sounds first, whatever the name, and then a single branch at most runs.
 */
#include "ui/base_ui.h"

#include "platform/combat/menu_manager.h"
#include "ui/hub_shortcuts.h"

namespace vexo {

void BaseUI::UIClicks(const std::string& action) {
    playButtonClick(engine());
    Engine& e = engine();
    if (action == "Replay" || action == "Next") {
        requestInterstitial(engine(), action);
        e.loadScene(kGameScene);
        e.setTimeScale(1.0f);
    } else if (action == "Menu") {
        e.loadScene(kMenuScene);
        requestInterstitial(engine(), "Home");
    } else if (action == "Resume") {
        if (MenuManager* menus = e.findObjectOfType<MenuManager>()) {
            menus->closeMenu("Pause Screen");
            // The pad is the phone's: the desktop plays with keys.
            if (e.app().isAndroid())
                menus->showMenu("TouchScreenControls", MenuManager::Others::Keep);
        }
        // Set even when no MenuManager is found, so the game leaves the pause either way.
        e.setTimeScale(1.0f);
    } else if (action == "Store") {
        if (e.random().range(0, 2) == 1)
            requestInterstitial(engine(), "Store");
    }
}

} // namespace vexo
