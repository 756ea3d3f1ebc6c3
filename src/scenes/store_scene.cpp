#include "scenes/store_scene.h"

#include "economy/store_ui_controller.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/menu/menu_build.h"
#include "scenes/persistent_managers.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

// Leaving the store for the main menu (screen 0 here) leads to the menu scene itself.
class ReturnToMenu : public Component {
public:
    void onEnable() override { engine().loadScene(kMainMenuScene); }
};

// The store, weapon and character screens of the menu on a frame of their own, opening on
// the store.
void buildStore(Engine& e) {
    MenuBuild menu = buildMenuFrame(e);
    menu.at(ScreenId::MainMenu).addComponent<ReturnToMenu>();
    buildLoadoutScreens(menu);
    menu.handler.screenId = toInt(ScreenId::Store);
    menu.at(ScreenId::Store).setActive(true);
    addPersistentManagers(e);
}

} // namespace

void registerStoreScene(Engine& engine) { engine.registerScene(kStoreScene, buildStore); }

} // namespace vexo
