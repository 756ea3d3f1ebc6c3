#pragma once
// The main menu scene ("MainMenuNew") is one canvas with every menu screen at its id, the
// top bar over them and the popups over everything. The scene builder makes the frame;
// each feature fills its screens through one builder function:
//
//   buildShellScreens      main menu, mission and level selection, settings, exit, loading,
//                          promotions, the top bar and the popups
//   buildLoadoutScreens    store, character selection, weapon selection
//   buildRetentionScreens  daily login spin, daily tasks, daily bonus, achievements
#include <array>
#include <string>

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
    std::array<GameObject*, kScreenCount> screen{};

    GameObject& at(ScreenId id) const { return *screen[static_cast<size_t>(toInt(id))]; }
};

// The object name of each screen; a script reaches a screen's buttons by a path suffix
// such as "SettingsScreen/Back".
const char* screenObjectName(ScreenId id);

// The canvas, its groups, the screen handler and one empty, inactive screen per id.
MenuBuild buildMenuFrame(Engine& e);

void buildShellScreens(MenuBuild& menu);
void buildLoadoutScreens(MenuBuild& menu);
void buildRetentionScreens(MenuBuild& menu);

// The placeholder a screen shows until its feature builds it: its name as a heading.
void buildPlaceholderScreen(MenuBuild& menu, ScreenId id, std::string title);

} // namespace vexo
