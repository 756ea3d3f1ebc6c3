#include "scenes/menu/menu_build.h"

namespace vexo {

void buildLoadoutScreens(MenuBuild& menu) {
    buildPlaceholderScreen(menu, ScreenId::Store, "STORE");
    buildPlaceholderScreen(menu, ScreenId::CharacterSelection, "CHARACTERS");
    buildPlaceholderScreen(menu, ScreenId::WeaponSelection, "WEAPONS");
}

} // namespace vexo
