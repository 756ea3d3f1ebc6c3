#pragma once
// What the shell's screens (the main menu, mission and level selection, the settings and
// exit dialogs, loading, promotions) and the top bar share.
#include <string>

#include "scenes/common/layout.h"
#include "scenes/menu/menu_build.h"

namespace vexo {

// A menu button: its face, an icon on the left and a label beside it (or an icon above a
// small label when `stacked`).
Button& iconLabelButton(Engine& e, std::string name, GameObject& parent, const RectPlacement& place,
                        std::string label, std::string icon, std::string sprite = "ui/button", bool stacked = false);

// The hills along the bottom of a menu screen, over the canvas's plain backdrop. A picture
// of the whole screen would cost a full-screen blend on every frame.
void menuBackdrop(Engine& e, GameObject& screen);

} // namespace vexo
