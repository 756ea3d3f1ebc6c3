#include "scenes/menu/menu_build.h"

namespace vexo {

void buildShellScreens(MenuBuild& menu) {
    buildPlaceholderScreen(menu, ScreenId::MainMenu, "MAIN MENU");
    buildPlaceholderScreen(menu, ScreenId::MissionSelection, "MISSIONS");
    buildPlaceholderScreen(menu, ScreenId::LevelSelection, "LEVELS");
    buildPlaceholderScreen(menu, ScreenId::Settings, "SETTINGS");
    buildPlaceholderScreen(menu, ScreenId::ExitDialog, "EXIT?");
    buildPlaceholderScreen(menu, ScreenId::Loading, "Loading...");
    buildPlaceholderScreen(menu, ScreenId::Promotions, "MORE GAMES");
}

} // namespace vexo
