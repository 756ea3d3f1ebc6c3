/*
 * Checks the table of menu screens from two sides: the route tests read its rows directly, the
 * others build scenes from it. A screen's id is also its index in the table and in the handler's
 * allScreens, and the lookups here rely on that. Copies of the table with an extra row show that a
 * new screen works from its row and builder, and that a row at the wrong index is left out.
 */
#include "scenes/menu/menu_screens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "menu_scene.h"
#include "platform/input/input.h"
#include "scenes/common/layout.h"
#include "scenes/common/persistent_managers.h"

namespace vexo {
namespace {

using test::MenuScene;
using enum ScreenId;

TEST(MenuScreenTable, TheBackKeyLeadsByTheCurrentScreen) {
    // An empty route means that the row names no target for the key. MissionSelection leads to
    // Store here but to MainMenu by the top bar's Back, so the two routes must be kept apart.
    const std::vector<std::pair<ScreenId, std::optional<ScreenId>>> table = {
        {MainMenu, ExitDialog},     {MissionSelection, Store}, {LevelSelection, MainMenu}, {Settings, MainMenu},
        {ExitDialog, MainMenu},     {CharacterSelection, MainMenu}, {DailyLoginSpin, MainMenu},
        {DailyTasks, MainMenu},     {Achievements, MainMenu},  {Store, LevelSelection},
        {WeaponSelection, LevelSelection}, {Loading, std::nullopt}, {Promotions, std::nullopt},
        {DailyBonus, std::nullopt},
    };
    for (auto [current, next] : table)
        EXPECT_EQ(menuScreens()[static_cast<size_t>(toInt(current))].routes.backKey, next) << toInt(current);
}

TEST(MenuScreenTable, TheTopBarsBackLeadsByTheCurrentScreenElseWhereTheBarSays) {
    const std::vector<std::pair<ScreenId, std::optional<ScreenId>>> table = {
        {MainMenu, ExitDialog},  {MissionSelection, MainMenu},      {LevelSelection, MainMenu},
        {Store, LevelSelection}, {WeaponSelection, LevelSelection}, {Settings, std::nullopt},
        {ExitDialog, std::nullopt}, {Loading, std::nullopt},        {DailyTasks, std::nullopt},
    };
    for (auto [current, next] : table)
        EXPECT_EQ(menuScreens()[static_cast<size_t>(toInt(current))].routes.backButton, next) << toInt(current);
}

TEST(MenuScreenTable, EveryScreenSitsAtItsIdUnderItsOwnNameAndOnlyTheMainMenuShows) {
    MenuScene s;
    std::set<std::string> names;
    for (const MenuScreen& screen : menuScreens()) {
        EXPECT_TRUE(names.insert(screen.objectName).second) << screen.objectName;
        const GameObject& object = *s.screens->allScreens.at(static_cast<size_t>(toInt(screen.id)));
        EXPECT_EQ(object.name(), screen.objectName);
        EXPECT_EQ(object.activeSelf(), screen.id == MainMenu) << screen.objectName;
    }
    EXPECT_EQ(s.screens->allScreens.size(), menuScreens().size());
}

// A screen that exists only here, added the way a new screen of the game is: one row of
// the table and its builder.
constexpr ScreenId kCredits = static_cast<ScreenId>(14);

void buildCredits(MenuBuild& menu) {
    GameObject& screen = menu.at(kCredits);
    layout::text(menu.engine, "Title", screen, layout::top(0, -150, {600, 60}), "CREDITS", layout::kTitle);
    // The click comes after the MenuBuild is gone, so the lambda binds the handler behind it and
    // not `menu`, which would dangle.
    layout::button(menu.engine, "Credits", menu.at(MainMenu), layout::bottomLeft(120, 60, layout::kButton), "CREDITS")
        .onClick.connect([&handler = menu.handler] { handler.setScreen(kCredits); });
}

std::vector<MenuScreen> withCredits() {
    // A copy, which leaves the game's table as it is; appended last, the new row lands at index
    // 14, equal to its id.
    std::vector<MenuScreen> screens(menuScreens().begin(), menuScreens().end());
    screens.push_back({kCredits, "CreditsScreen", {MainMenu, std::nullopt}, buildCredits});
    return screens;
}

void buildMenuWithCredits(Engine& e) {
    // Static, so the rows outlive this call and stay valid for anything in the scene that still
    // refers to them.
    static const std::vector<MenuScreen> screens = withCredits();
    // This builder replaces the game's own, so it has to show the main menu and add the persistent
    // managers itself.
    buildMenu(e, screens).at(MainMenu).setActive(true);
    addPersistentManagers(e);
}

TEST(MenuScreenTable, AScreenAddedInTheTableIsReachedByClickAndLeftByBackAndEscape) {
    MenuScene s({}, buildMenuWithCredits);
    ASSERT_TRUE(s.press("MainMenu/Credits"));
    EXPECT_EQ(s.screen(), 14);
    EXPECT_EQ(s.text("CreditsScreen/Title"), "CREDITS");
    ASSERT_TRUE(s.press("TopBar/Back")) << "the top bar shows Back on the new screen";
    EXPECT_EQ(s.screen(), toInt(MainMenu));

    ASSERT_TRUE(s.press("MainMenu/Credits"));
    // The key must be down while frames run, three of them for 0.1 s at 30 per second, and is
    // released afterwards so that it doesn't stay held.
    s.engine.service<Input>().pressKey(KeyCode::Escape);
    s.step(0.1);
    s.engine.service<Input>().releaseKey(KeyCode::Escape);
    EXPECT_EQ(s.screen(), toInt(MainMenu));
}

TEST(MenuScreenTable, ARowOutOfOrderStopsTheBuildWithALogLine) {
    std::vector<MenuScreen> screens(menuScreens().begin(), menuScreens().end());
    // The appended row lands at index 14 while its id says 20; the build leaves it out, so 14
    // screens remain.
    screens.push_back({static_cast<ScreenId>(20), "Stray", {}, buildCredits});
    Engine engine;
    MenuBuild menu = buildMenu(engine, screens);
    EXPECT_EQ(menu.screen.size(), menuScreens().size());
    bool logged = false;
    for (const std::string& line : engine.log().lines())
        logged = logged || line.find("\"Stray\" has id 20 but sits at 14") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace vexo
