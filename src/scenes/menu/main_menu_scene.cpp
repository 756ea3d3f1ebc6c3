/*
 * Registers the main menu scene, whose builder makes the menu, activates its MainMenu screen and
 * then adds the persistent managers.
 */
#include "scenes/menu/main_menu_scene.h"

#include "scenes/menu/menu_screens.h"
#include "scenes/common/persistent_managers.h"

namespace vexo {

namespace {

void buildMainMenuNew(Engine& e) {
    MenuBuild menu = buildMenu(e);
    menu.at(ScreenId::MainMenu).setActive(true);
    addPersistentManagers(e);
}

} // namespace

void registerMainMenuScene(Engine& engine) { engine.registerScene(kMainMenuScene, buildMainMenuNew); }

} // namespace vexo
