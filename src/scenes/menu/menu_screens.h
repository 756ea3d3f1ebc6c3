#pragma once
// Every screen of the main menu scene, declared once: its id, its object name (a script
// reaches its buttons by a path suffix such as "SettingsScreen/Back"), where the back key
// and the top bar's Back lead from it, and the builder that fills it. The number of
// screens is the table's length.
#include <span>

#include "scenes/menu/menu_build.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

struct MenuScreen {
    ScreenId id;
    const char* objectName;
    ScreenRoutes routes;
    void (*build)(MenuBuild&);
};

// The game's screens, in id order.
std::span<const MenuScreen> menuScreens();

// The object name of a screen of the game's table; "Screen" for another id.
const char* screenObjectName(ScreenId id);

// The whole menu: the frame, one screen per entry of `screens` (whose ids must run 0, 1,
// 2, ... in order, or the build logs the first that does not and stops there), the top
// bar and the popups. The main menu's screen is left inactive.
MenuBuild buildMenu(Engine& e, std::span<const MenuScreen> screens = menuScreens());

} // namespace vexo
