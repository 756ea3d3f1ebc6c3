#include "scenes/store_scene.h"

#include "scenes/menu/menu_screens.h"
#include "scenes/common/persistent_managers.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

// The menu opened on its store: the top bar shows the balances over it, and leaving the
// store shows the main menu.
void buildStore(Engine& e) {
    MenuBuild menu = buildMenu(e);
    addPersistentManagers(e);
    // Through the handler, so the top bar shows the back button of screen 6.
    menu.handler.setScreen(ScreenId::Store);
}

} // namespace

void registerStoreScene(Engine& engine) { engine.registerScene(kStoreScene, buildStore); }

} // namespace vexo
