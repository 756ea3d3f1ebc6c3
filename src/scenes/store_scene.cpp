#include "scenes/store_scene.h"

#include <vector>

#include "scenes/menu/menu_screens.h"
#include "scenes/common/persistent_managers.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

// The menu's screens, but the store, opened from the main menu in this scene, leads back
// to it both ways.
std::vector<MenuScreen> storeSceneScreens() {
    std::vector<MenuScreen> screens(menuScreens().begin(), menuScreens().end());
    screens[static_cast<size_t>(toInt(ScreenId::Store))].routes = {ScreenId::MainMenu, ScreenId::MainMenu};
    return screens;
}

// The menu opened on its store: the top bar shows the balances and Back over it, and
// leaving the store shows the main menu.
void buildStore(Engine& e) {
    static const std::vector<MenuScreen> screens = storeSceneScreens();
    MenuBuild menu = buildMenu(e, screens);
    addPersistentManagers(e);
    // Through the handler, so the top bar shows the back button of screen 6.
    menu.handler.setScreen(ScreenId::Store);
}

} // namespace

void registerStoreScene(Engine& engine) { engine.registerScene(kStoreScene, buildStore); }

} // namespace vexo
