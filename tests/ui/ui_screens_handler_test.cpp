/*
 * Drives a screen handler through a real engine and checks which screen ends up showing, what the
 * top bar is told and which sounds play. Each test but the music one builds a MenuScreens, whose
 * constructor lays out the scene and runs one frame before the test acts. Switches then come from
 * setScreen, from BackPressed, or from a simulated Escape key that takes effect only when frames
 * run. Journal, sounds and told ids pile up between steps, so tests clear or take them before the
 * step they measure.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "support/recorder.h"
#include "ui_test_sounds.h"
#include "ui/screen_fader.h"
#include "ui/screen_switch_listener.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using test::runFrames;

struct TopBarProbe : Component, ScreenSwitchListener {
    std::vector<ScreenId> told;
    void showBtnAccordingToScreen(ScreenId id) override { told.push_back(id); }
};

using enum ScreenId;

// The main menu scene in miniature: fourteen screens with the routes of a few, the main
// menu showing.
ScreenRoutes routesOf(int id) {
    // The first route answers the back key and the second answers BackPressed. From
    // MissionSelection the key leads to Store, while BackPressed leads to MainMenu. An empty
    // second route makes BackPressed use the screen passed to it.
    switch (static_cast<ScreenId>(id)) {
    case MainMenu: return {ExitDialog, ExitDialog};
    case MissionSelection: return {Store, MainMenu};
    case ExitDialog: return {MainMenu, std::nullopt};
    case Store: return {LevelSelection, LevelSelection};
    case Loading: return {std::nullopt, std::nullopt};
    default: return {MainMenu, std::nullopt};
    }
}

struct MenuScreens {
    // Member order matters: sounds needs a built engine, and the journal, declared first, outlives
    // the engine whose recorders are given it.
    test::Journal journal;
    Engine engine;
    test::HeardSounds sounds{engine};
    UIScreensHandler* handler = nullptr;
    TopBarProbe* topBar = nullptr;
    GameObject* fader = nullptr;

    MenuScreens() {
        GameObject& canvas = engine.createObject("Canvas");
        handler = &canvas.addComponent<UIScreensHandler>();
        // Screens are added in rising id order, so a test can look one up in allScreens by its id,
        // as with 6 for Store.
        for (int id = 0; id < 14; ++id) {
            GameObject& screen = engine.createObject("Screen" + std::to_string(id), &canvas);
            screen.addComponent<test::Recorder>(journal, std::to_string(id)).recordUpdates = false;
            screen.setActive(id == 0);
            handler->addScreen(screen, routesOf(id));
        }
        fader = &engine.createObject("Fader", &canvas);
        handler->screenFader = fader->addComponent<ScreenFader>();
        // Starts hidden, so a test that finds the fader active knows that a switch turned it on.
        fader->setActive(false);
        topBar = &engine.createObject("TopBar", &canvas).addComponent<TopBarProbe>();
        runFrames(engine, 1);
        // Drops what the recorders noted during setup, leaving only the callbacks a test causes.
        journal.clear();
    }
    // Presses and releases the back key; returns the sounds of those two frames.
    std::vector<std::string> back() {
        // Discards earlier plays, such as the menu music from the constructor's first frame.
        sounds.take();
        pressBack();
        return sounds.take();
    }
    void pressBack() {
        engine.service<Input>().pressKey(KeyCode::Escape);
        runFrames(engine, 1);
        engine.service<Input>().releaseKey(KeyCode::Escape);
        // The release gets its own frame, so the next call counts as a new press.
        runFrames(engine, 1);
    }
    int shownCount() const {
        int n = 0;
        for (const auto& s : handler->allScreens)
            n += s->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST(ScreenSwitching, SetScreenHidesTheCurrentShowsTheNewAndTellsTheTopBar) {
    MenuScreens m;
    m.handler->setScreen(Store);
    EXPECT_EQ(m.handler->screenId, Store);
    EXPECT_TRUE(m.handler->allScreens[6]->activeSelf());
    EXPECT_EQ(m.shownCount(), 1);
    EXPECT_TRUE(m.fader->activeSelf()) << "the fade plays on every switch";
    EXPECT_EQ(m.topBar->told, (std::vector<ScreenId>{Store}));
    // The order is part of the check: the old screen is disabled before the new one is enabled.
    EXPECT_EQ(m.journal, (test::Journal{"0.onDisable", "6.onEnable"}));

    m.journal.clear();
    m.handler->setScreen(Store);
    EXPECT_EQ(m.journal, (test::Journal{"6.onDisable", "6.onEnable"})) << "the same screen shows again";
}

TEST(ScreenSwitching, AnIdOutsideTheScreensIsRefusedAndChangesNothing) {
    MenuScreens m;
    // Empties the log, so the count of 3 below means one line for each refused id.
    m.engine.log().takeLines();
    // Valid ids run from 0 to 13, so these are one below, the first past the end and one far
    // beyond.
    for (int id : {-1, 14, 99}) {
        m.handler->setScreen(static_cast<ScreenId>(id));
        EXPECT_EQ(m.handler->screenId, MainMenu);
        EXPECT_EQ(m.shownCount(), 1);
    }
    EXPECT_EQ(m.engine.log().takeLines().size(), 3u);
    EXPECT_TRUE(m.topBar->told.empty());
}

TEST(ScreenSwitching, StartingPlaysTheMenuMusic) {
    Engine engine;
    test::HeardSounds sounds(engine);
    engine.createObject("Canvas").addComponent<UIScreensHandler>();
    runFrames(engine, 1);
    EXPECT_EQ(sounds.take(), (std::vector<std::string>{"sound: menu_music 1.00"}));
}

TEST(ScreenSwitching, TheBackKeyFollowsTheCurrentScreensRouteInTheFrameItGoesDown) {
    MenuScreens m;
    const std::vector<std::string> click = {"sound: click 1.00"};
    EXPECT_EQ(m.back(), click);
    EXPECT_EQ(m.handler->screenId, ExitDialog) << "main menu to exit dialog";
    m.pressBack();
    EXPECT_EQ(m.handler->screenId, MainMenu) << "exit dialog to main menu";

    m.handler->setScreen(MissionSelection);
    m.pressBack();
    EXPECT_EQ(m.handler->screenId, Store) << "mission selection to store";
    m.pressBack();
    EXPECT_EQ(m.handler->screenId, LevelSelection) << "store to level selection";

    m.handler->setScreen(Loading);
    // Switching to Loading told the top bar too; without this the empty check below would fail.
    m.topBar->told.clear();
    EXPECT_EQ(m.back(), click) << "the click still plays";
    EXPECT_EQ(m.handler->screenId, Loading) << "nothing leaves the loading screen";
    EXPECT_TRUE(m.topBar->told.empty());

    // A held key acts once.
    m.handler->setScreen(MainMenu);
    m.sounds.take();
    m.engine.service<Input>().pressKey(KeyCode::Escape);
    // Acting on each of the five frames would alternate between the two screens and still end on
    // ExitDialog, so it is the single click below that proves one action.
    runFrames(m.engine, 5);
    EXPECT_EQ(m.handler->screenId, ExitDialog);
    EXPECT_EQ(m.sounds.take(), click);
}

TEST(ScreenSwitching, TheBackKeyActsWhateverPanelLiesOverTheScreen) {
    MenuScreens m;
    // A panel over the main menu that closes itself on the same key.
    struct ClosesOnBack : Component {
        // Reads the same key press as the handler in the same frame; the test expects both to
        // react, the panel closing and the screen changing.
        void update() override {
            if (engine().service<Input>().getKeyDown(KeyCode::Escape))
                gameObject().setActive(false);
        }
    };
    GameObject& panel = m.engine.createObject("WatchAdPanel", &m.handler->gameObject());
    panel.addComponent<ClosesOnBack>();
    m.pressBack();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(m.handler->screenId, ExitDialog);
}

TEST(ScreenSwitching, TheTopBarsBackTakesTheScreensRouteElseTheScreenItNames) {
    MenuScreens m;
    m.handler->setScreen(MissionSelection);
    m.handler->BackPressed(MainMenu);
    EXPECT_EQ(m.handler->screenId, MainMenu) << "unlike the key, which opens the store";
    // The main menu's own second route, ExitDialog, wins over the screen passed in.
    m.handler->BackPressed(MainMenu);
    EXPECT_EQ(m.handler->screenId, ExitDialog);
    m.handler->setScreen(Store);
    m.handler->BackPressed(MainMenu);
    EXPECT_EQ(m.handler->screenId, LevelSelection);
    // Settings takes the default routes, whose second is empty, so the DailyTasks argument
    // decides.
    m.handler->setScreen(Settings);
    m.handler->BackPressed(DailyTasks);
    EXPECT_EQ(m.handler->screenId, DailyTasks) << "no route of its own";
}

} // namespace
} // namespace vexo
