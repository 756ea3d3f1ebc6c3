#pragma once
// The pieces of buildShellScreens, one file each: the main menu, mission and level
// selection, the settings and exit dialogs, loading, promotions, the top bar and the popups.
#include <string>

#include "scenes/common/layout.h"
#include "scenes/menu/menu_build.h"

namespace vexo {

class MainMenuUIController;

MainMenuUIController& buildMainMenu(MenuBuild& menu);
void buildMissionSelection(MenuBuild& menu);
void buildLevelSelection(MenuBuild& menu);
void buildSettings(MenuBuild& menu);
void buildExitDialog(MenuBuild& menu);
void buildLoading(MenuBuild& menu);
void buildPromotions(MenuBuild& menu);
void buildTopBar(MenuBuild& menu, MainMenuUIController& mainMenu);
void buildPopUps(MenuBuild& menu);

// A menu button: its face, an icon on the left and a label beside it (or an icon above a
// small label when `stacked`).
Button& iconLabelButton(Engine& e, std::string name, GameObject& parent, const RectPlacement& place,
                        std::string label, std::string icon, std::string sprite = "ui/button", bool stacked = false);

// The hills along the bottom of a menu screen, over the canvas's plain backdrop. A picture
// of the whole screen would cost a full-screen blend on every frame.
void menuBackdrop(Engine& e, GameObject& screen);

// A screen's heading under the top bar.
Text& screenTitle(Engine& e, GameObject& screen, std::string title);

} // namespace vexo
