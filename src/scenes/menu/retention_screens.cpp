#include "scenes/menu/menu_build.h"

namespace vexo {

void buildRetentionScreens(MenuBuild& menu) {
    buildPlaceholderScreen(menu, ScreenId::DailyLoginSpin, "DAILY SPIN");
    buildPlaceholderScreen(menu, ScreenId::DailyTasks, "DAILY TASKS");
    buildPlaceholderScreen(menu, ScreenId::DailyBonus, "DAILY BONUS");
    buildPlaceholderScreen(menu, ScreenId::Achievements, "ACHIEVEMENTS");
}

} // namespace vexo
