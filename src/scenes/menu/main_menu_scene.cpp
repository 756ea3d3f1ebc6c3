#include "scenes/menu/main_menu_scene.h"

#include "platform/ui/canvas.h"
#include "scenes/common/layout.h"
#include "scenes/menu/menu_build.h"
#include "scenes/common/persistent_managers.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

const char* screenObjectName(ScreenId id) {
    switch (id) {
    case ScreenId::MainMenu: return "MainMenu";
    case ScreenId::MissionSelection: return "MissionSelection";
    case ScreenId::LevelSelection: return "LevelSelection";
    case ScreenId::Settings: return "SettingsScreen";
    case ScreenId::ExitDialog: return "ExitScreen";
    case ScreenId::Loading: return "LoadingScreen";
    case ScreenId::Store: return "StoreScreen";
    case ScreenId::CharacterSelection: return "CharacterScreen";
    case ScreenId::WeaponSelection: return "WeaponScreen";
    case ScreenId::DailyLoginSpin: return "DailySpinScreen";
    case ScreenId::DailyTasks: return "DailyTaskScreen";
    case ScreenId::DailyBonus: return "DailyBonusScreen";
    case ScreenId::Promotions: return "PromotionScreen";
    case ScreenId::Achievements: return "AchievementScreen";
    }
    return "Screen";
}

void buildPlaceholderScreen(MenuBuild& menu, ScreenId id, std::string title) {
    GameObject& s = menu.at(id);
    layout::backdrop(menu.engine, s);
    layout::text(menu.engine, "Title", s, layout::top(0, -120, {900, 60}), std::move(title), layout::kTitle);
}

MenuBuild buildMenuFrame(Engine& e) {
    GameObject& canvas = createCanvas(e);
    layout::backdrop(e, canvas);
    GameObject& screens = layout::group(e, "Screens", canvas).gameObject();
    GameObject& topBar = layout::group(e, "TopBar", canvas).gameObject();
    GameObject& popups = layout::group(e, "PopUps", canvas).gameObject();
    auto& handler = canvas.addComponent<UIScreensHandler>();

    MenuBuild menu{e, canvas, screens, topBar, popups, handler};
    for (int id = 0; id < kScreenCount; ++id) {
        GameObject& s = layout::screen(e, screenObjectName(static_cast<ScreenId>(id)), screens);
        menu.screen[static_cast<size_t>(id)] = &s;
        handler.allScreens.emplace_back(s);
    }
    return menu;
}

namespace {

void buildMainMenuNew(Engine& e) {
    MenuBuild menu = buildMenuFrame(e);
    buildShellScreens(menu);
    buildLoadoutScreens(menu);
    buildRetentionScreens(menu);
    menu.at(ScreenId::MainMenu).setActive(true);
    addPersistentManagers(e);
}

} // namespace

void registerMainMenuScene(Engine& engine) { engine.registerScene(kMainMenuScene, buildMainMenuNew); }

} // namespace vexo
