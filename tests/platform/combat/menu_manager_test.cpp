/*
 * Checks which menu screens are open after a run of show and close calls, what happens when a call
 * names no usable screen, and the order in which screens are switched off and on. MenuScene gives
 * each case a fresh engine with five closed screens. The manager is driven directly and no frames
 * are run, so every effect must happen within the call itself.
 */
#include <gtest/gtest.h>

#include "platform/combat/menu_manager.h"
#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using Others = MenuManager::Others;

// The screens are children of the object holding the manager. Each is switched off before it is
// added, so a scene begins with no menu open.
struct MenuScene {
    Engine engine;
    MenuManager* manager = nullptr;
    MenuScene() {
        GameObject& canvas = engine.createObject("UI");
        manager = &canvas.addComponent<MenuManager>();
        for (const char* name : {"Loading", "CounterPanel", "Pause Screen", "TouchScreenControls", "GameOver"}) {
            GameObject& screen = engine.createObject(name, &canvas);
            screen.setActive(false);
            manager->addMenu(name, screen);
        }
    }
};

TEST(CombatMenus, ShowingWithOrWithoutClosingTheOthers) {
    struct Case {
        const char* name;
        std::function<void(MenuManager&)> act;
        std::vector<std::string> open;
    };
    const std::vector<Case> cases = {
        {"show one", [](MenuManager& m) { m.showMenu("Loading", Others::Keep); }, {"Loading"}},
        {"loading, then countdown over it",
         [](MenuManager& m) {
             m.showMenu("Loading", Others::Keep);
             m.closeMenu("Loading");
             m.showMenu("CounterPanel", Others::Keep);
         },
         {"CounterPanel"}},
        {"keep the others",
         [](MenuManager& m) {
             // Shown first, yet expected second: openMenus() does not list menus in the order they
             // were shown.
             m.showMenu("TouchScreenControls");
             m.showMenu("Pause Screen", Others::Keep);
         },
         {"Pause Screen", "TouchScreenControls"}},
        {"close the others",
         [](MenuManager& m) {
             m.showMenu("TouchScreenControls");
             m.showMenu("Pause Screen", Others::Keep);
             // Without a second argument showMenu closes the others, so both menus opened above
             // must go.
             m.showMenu("GameOver");
         },
         {"GameOver"}},
        {"resume from pause",
         [](MenuManager& m) {
             m.showMenu("Pause Screen");
             m.closeMenu("Pause Screen");
             m.showMenu("TouchScreenControls", Others::Keep);
         },
         {"TouchScreenControls"}},
        {"showing an open menu again closing the others",
         [](MenuManager& m) {
             m.showMenu("GameOver", Others::Keep);
             m.showMenu("Loading", Others::Keep);
             // GameOver is open already. The call must still close Loading, and must not close
             // GameOver along with it.
             m.showMenu("GameOver");
         },
         {"GameOver"}},
        {"close everything",
         [](MenuManager& m) {
             m.showMenu("GameOver", Others::Keep);
             m.showMenu("Loading", Others::Keep);
             m.closeAllMenus();
         },
         {}},
    };
    for (const Case& c : cases) {
        MenuScene s;
        c.act(*s.manager);
        // Compares the whole list, so a menu left open by mistake fails as surely as a missing
        // one.
        EXPECT_EQ(s.manager->openMenus(), c.open) << c.name;
        for (const std::string& open : c.open)
            EXPECT_TRUE(s.manager->isOpen(open)) << c.name;
    }
}

TEST(CombatMenus, UnknownOrDestroyedMenusAreRefusedWithALogLine) {
    MenuScene s;
    // Empties the log of anything written during setup, so that the count at the end covers only
    // the calls below.
    s.engine.log().takeLines();
    EXPECT_FALSE(s.manager->showMenu("LevelComplete"));
    EXPECT_FALSE(s.manager->closeMenu("pause screen")) << "names are case-sensitive";
    // Destroys the screen without telling the manager, which still has the name and must notice
    // that the object is gone.
    s.manager->menuScreen("GameOver")->destroy();
    EXPECT_FALSE(s.manager->showMenu("GameOver"));
    EXPECT_FALSE(s.manager->isOpen("GameOver"));
    // One line for each refused show or close. Asking isOpen about the destroyed menu is a plain
    // question and logs nothing.
    EXPECT_EQ(s.engine.log().takeLines().size(), 3u);
    EXPECT_TRUE(s.manager->openMenus().empty());
}

TEST(CombatMenus, ClosingTheOthersRunsTheirHideActionsFirst) {
    test::Journal j; // outlives the engine, whose teardown still writes to it
    MenuScene s;
    // The recorder goes on a screen that is switched off, so its awake waits until the menu is
    // first shown.
    s.manager->menuScreen("GameOver")->addComponent<test::Recorder>(j, "GameOver").recordUpdates = false;
    s.manager->menuScreen("Loading")->addComponent<test::Recorder>(j, "Loading").recordUpdates = false;
    s.manager->showMenu("Loading");
    // Drops Loading's own awake and enable entries, leaving only what the switch to GameOver
    // causes.
    j.clear();
    s.manager->showMenu("GameOver");
    EXPECT_EQ(j, (test::Journal{"Loading.onDisable", "GameOver.awake", "GameOver.onEnable"}));
}

} // namespace
} // namespace vexo
