#pragma once
// The main menu scene ("MainMenuNew") is one canvas with every menu screen at its id, the
// top bar over them and the popups over everything. Each screen is declared once, in the
// table of menu_screens.h, with the builder that fills it; the scene builder makes the
// frame, runs the builders in id order and adds the top bar and the popups.
#include <string>
#include <vector>

#include "core/screen_id.h"
#include "platform/engine/engine.h"

namespace vexo {

class UIScreensHandler;

struct MenuBuild {
    Engine& engine;
    GameObject& canvas;
    GameObject& screens; // parent of the screens, drawn first
    GameObject& topBar;  // an empty group over the screens, for the top bar
    GameObject& popups;  // an empty group over everything, for popups and notices
    UIScreensHandler& handler;
    std::vector<GameObject*> screen; // by id

    // A screen of the table; a builder asks only for screens that the table declares.
    GameObject& at(ScreenId id) const { return *screen.at(static_cast<size_t>(toInt(id))); }
    bool has(ScreenId id) const { return toInt(id) >= 0 && static_cast<size_t>(toInt(id)) < screen.size(); }
};

// The screens' builders, by the file that holds them.
// shell_main_menu.cpp, shell_selection.cpp, shell_dialogs.cpp, shell_promotions.cpp
void buildMainMenu(MenuBuild& menu);
void buildMissionSelection(MenuBuild& menu);
void buildLevelSelection(MenuBuild& menu);
void buildSettings(MenuBuild& menu);
void buildExitDialog(MenuBuild& menu);
void buildLoading(MenuBuild& menu);
void buildPromotions(MenuBuild& menu);
// loadout_screens.cpp
void buildStoreMenuScreen(MenuBuild& menu);
void buildCharacterScreen(MenuBuild& menu);
void buildWeaponScreen(MenuBuild& menu);
// retention_screens.cpp, retention_list_screens.cpp
void buildDailySpinScreen(MenuBuild& menu);
void buildDailyTaskScreen(MenuBuild& menu);
void buildDailyBonusScreen(MenuBuild& menu);
void buildAchievementScreen(MenuBuild& menu);

// What lies over the screens: the top bar (shell_top_bar.cpp), the popups, and the
// scene's own managers of the retention screens.
void buildTopBar(MenuBuild& menu);
void buildPopUps(MenuBuild& menu);
void addRetentionSceneObjects(MenuBuild& menu);

} // namespace vexo
