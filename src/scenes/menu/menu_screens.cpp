/*
 * Turns the table of screens into the built main menu. A row's position equals its id, checked at
 * compile time, so ids serve as indexes both into the table and into the finished menu's screen
 * list. The build goes over the table twice: the first pass creates the empty screen objects and
 * gives their routes to the handler on the canvas, the second runs the builders. The row templates
 * are registered between the passes, and the top bar and popups are filled last.
 */
#include "scenes/menu/menu_screens.h"

#include <array>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/fit_width.h"
#include "scenes/common/layout.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

using enum ScreenId;
constexpr std::nullopt_t kStays = std::nullopt;   // the back key only clicks
constexpr std::nullopt_t kTopBars = std::nullopt; // Back goes where the top bar says

// The length comes from the rows, 14 now, so a new screen takes a row at the position of its id.
// The two routes are independent: from MissionSelection the back key leads to Store, but the top
// bar's Back leads to MainMenu.
constexpr std::array kScreens{
    //         id                  object name          back key          top bar's Back    builder
    MenuScreen{MainMenu,           "MainMenu",          {ExitDialog,      ExitDialog},      buildMainMenu},
    MenuScreen{MissionSelection,   "MissionSelection",  {Store,           MainMenu},        buildMissionSelection},
    MenuScreen{LevelSelection,     "LevelSelection",    {MainMenu,        MainMenu},        buildLevelSelection},
    MenuScreen{Settings,           "SettingsScreen",    {MainMenu,        kTopBars},        buildSettings},
    MenuScreen{ExitDialog,         "ExitScreen",        {MainMenu,        kTopBars},        buildExitDialog},
    MenuScreen{Loading,            "LoadingScreen",     {kStays,          kTopBars},        buildLoading},
    MenuScreen{Store,              "StoreScreen",       {LevelSelection,  LevelSelection},  buildStoreMenuScreen},
    MenuScreen{CharacterSelection, "CharacterScreen",   {MainMenu,        kTopBars},        buildCharacterScreen},
    MenuScreen{WeaponSelection,    "WeaponScreen",      {LevelSelection,  LevelSelection},  buildWeaponScreen},
    MenuScreen{DailyLoginSpin,     "DailySpinScreen",   {MainMenu,        kTopBars},        buildDailySpinScreen},
    MenuScreen{DailyTasks,         "DailyTaskScreen",   {MainMenu,        kTopBars},        buildDailyTaskScreen},
    MenuScreen{DailyBonus,         "DailyBonusScreen",  {kStays,          kTopBars},        buildDailyBonusScreen},
    MenuScreen{Promotions,         "PromotionScreen",   {kStays,          kTopBars},        buildPromotions},
    MenuScreen{Achievements,       "AchievementScreen", {MainMenu,        kTopBars},        buildAchievementScreen},
};

// A swapped, repeated or skipped id makes this false and stops the compilation at the assertion
// below.
constexpr bool idsRunInOrder(std::span<const MenuScreen> screens) {
    for (size_t i = 0; i < screens.size(); ++i)
        if (toInt(screens[i].id) != static_cast<int>(i))
            return false;
    return true;
}
static_assert(idsRunInOrder(kScreens), "each screen's row sits at its id");

} // namespace

std::span<const MenuScreen> menuScreens() { return kScreens; }

const char* screenObjectName(ScreenId id) {
    const int i = toInt(id);
    return i >= 0 && static_cast<size_t>(i) < kScreens.size() ? kScreens[static_cast<size_t>(i)].objectName
                                                               : "Screen";
}

MenuBuild buildMenu(Engine& e, std::span<const MenuScreen> screens) {
    GameObject& canvas = createCanvas(e);
    layout::backdrop(e, canvas);
    // Later groups lie over earlier ones, so these three are created from the bottom layer up.
    GameObject& screenGroup = layout::group(e, "Screens", canvas).gameObject();
    GameObject& topBar = layout::group(e, "TopBar", canvas).gameObject();
    GameObject& popups = layout::group(e, "PopUps", canvas).gameObject();
    auto& handler = canvas.addComponent<UIScreensHandler>();

    MenuBuild menu{e, canvas, screenGroup, topBar, popups, handler, {}};
    for (const MenuScreen& entry : screens) {
        // MenuBuild::at() finds a screen by its id, so the id must equal the next free index. With
        // ids 0, 1, 3 the third entry meets a list of two, is logged and ends the loop; screens 0
        // and 1 still get built.
        if (toInt(entry.id) != static_cast<int>(menu.screen.size())) {
            Debug::logError("vexo :: menu screen \"" + std::string(entry.objectName) + "\" has id " +
                            std::to_string(toInt(entry.id)) + " but sits at " + std::to_string(menu.screen.size()));
            break;
        }
        GameObject& s = layout::screen(e, entry.objectName, screenGroup);
        // The screens are laid out for 16:9 and shrink to fit a squarer screen.
        s.addComponent<FitWidth>().minWidth = Canvas::kLayoutWidth;
        menu.screen.push_back(&s);
        handler.addScreen(s, entry.routes);
    }
    addRetentionSceneObjects(menu);
    // Counts the screens made, not the entries given, which are more after a mismatch. All screen
    // objects exist by now, so a builder can reach another screen than its own.
    for (size_t i = 0; i < menu.screen.size(); ++i)
        screens[i].build(menu);
    buildTopBar(menu);
    buildPopUps(menu);
    return menu;
}

} // namespace vexo
