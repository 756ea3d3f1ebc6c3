/*
 * Checks where each way of going back leads and how UIScreensHandler carries out a switch. The
 * table tests call its static functions; the switching tests drive the handler through setScreen,
 * BackPressed or the Escape key, mostly in the small menu built by MenuScreens. Switches are
 * observed from outside: recorders on the screens write to a journal, a probe notes what the top
 * bar is told, and HeardSounds collects what is played. A screen's id is its index in allScreens.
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

TEST(ScreenBackTables, BackKeyLeadsByTheCurrentScreen) {
    // An empty optional means that the key changes nothing, unlike 0, which is a real screen.
    const std::vector<std::pair<int, std::optional<int>>> table = {
        {0, 4}, {1, 6}, {2, 0}, {3, 0}, {4, 0}, {7, 0}, {9, 0}, {10, 0}, {13, 0},
        {6, 2}, {8, 2}, {5, std::nullopt}, {12, std::nullopt}, {11, std::nullopt}, {-1, std::nullopt},
    };
    for (auto [current, next] : table)
        EXPECT_EQ(UIScreensHandler::backKeyScreen(current), next) << "from " << current;
}

TEST(ScreenBackTables, TopBarBackLeadsByTheCurrentScreenElseToTheGivenId) {
    struct Row {
        int current, id, next;
    };
    // Screens 0, 6 and 8 have their own target and ignore the given id. Only the last row tells
    // going to the id apart from going to 0: from 3 with id 7 the answer is 7.
    const std::vector<Row> table = {
        {0, 0, 4}, {1, 0, 0}, {2, 0, 0}, {6, 0, 2}, {8, 0, 2},
        {3, 0, 0}, {4, 0, 0}, {9, 0, 0}, {10, 0, 0}, {5, 0, 0}, {3, 7, 7},
    };
    for (const Row& r : table)
        EXPECT_EQ(UIScreensHandler::backButtonScreen(r.current, r.id), r.next) << "from " << r.current;
}

struct TopBarProbe : Component, ScreenSwitchListener {
    std::vector<int> told;
    void showBtnAccordingToScreen(int id) override { told.push_back(id); }
};

// The main menu scene in miniature: fourteen screens, the main menu showing.
struct MenuScreens {
    // Declared before the engine so that it is destroyed after it, since recorders on the engine's
    // objects write to it.
    test::Journal journal;
    Engine engine;
    test::HeardSounds sounds{engine};
    UIScreensHandler* handler = nullptr;
    TopBarProbe* topBar = nullptr;
    GameObject* fader = nullptr;

    MenuScreens() {
        GameObject& canvas = engine.createObject("Canvas");
        handler = &canvas.addComponent<UIScreensHandler>();
        for (int id = 0; id < 14; ++id) {
            GameObject& screen = engine.createObject("Screen" + std::to_string(id), &canvas);
            // Update events are off, or every frame would add entries and break the exact journal
            // comparisons.
            screen.addComponent<test::Recorder>(journal, std::to_string(id)).recordUpdates = false;
            screen.setActive(id == 0);
            handler->allScreens.emplace_back(screen);
        }
        fader = &engine.createObject("Fader", &canvas);
        handler->screenFader = fader->addComponent<ScreenFader>();
        // Hidden at first, so that finding it active later proves that a switch started the fade.
        fader->setActive(false);
        topBar = &engine.createObject("TopBar", &canvas).addComponent<TopBarProbe>();
        // The first frame also starts the menu music, which is why back() empties the sounds
        // before pressing.
        runFrames(engine, 1);
        journal.clear();
    }
    // Presses and releases the back key; returns the sounds of those two frames.
    std::vector<std::string> back() {
        sounds.take();
        pressBack();
        return sounds.take();
    }
    void pressBack() {
        engine.service<Input>().pressKey(KeyCode::Escape);
        runFrames(engine, 1);
        // Without the release the next press would not count as the key going down.
        engine.service<Input>().releaseKey(KeyCode::Escape);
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
    m.handler->setScreen(6);
    EXPECT_EQ(m.handler->screenId, 6);
    EXPECT_TRUE(m.handler->allScreens[6]->activeSelf());
    EXPECT_EQ(m.shownCount(), 1);
    EXPECT_TRUE(m.fader->activeSelf()) << "the fade plays on every switch";
    EXPECT_EQ(m.topBar->told, (std::vector<int>{6}));
    // The order matters: the old screen is hidden before the new one shows, so the two never
    // overlap.
    EXPECT_EQ(m.journal, (test::Journal{"0.onDisable", "6.onEnable"}));

    m.journal.clear();
    m.handler->setScreen(6);
    EXPECT_EQ(m.journal, (test::Journal{"6.onDisable", "6.onEnable"})) << "the same screen shows again";
}

TEST(ScreenSwitching, AnIdOutsideTheScreensIsRefusedAndChangesNothing) {
    MenuScreens m;
    m.engine.log().takeLines();
    // Valid ids are 0 to 13, so 14 is the first past the end. Each refusal logs one line.
    for (int id : {-1, 14, 99}) {
        m.handler->setScreen(id);
        EXPECT_EQ(m.handler->screenId, 0);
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

TEST(ScreenSwitching, TheBackKeyFollowsItsTableInTheFrameItGoesDown) {
    MenuScreens m;
    const std::vector<std::string> click = {"sound: click 1.00"};
    EXPECT_EQ(m.back(), click);
    EXPECT_EQ(m.handler->screenId, 4) << "main menu to exit dialog";
    m.pressBack();
    EXPECT_EQ(m.handler->screenId, 0) << "exit dialog to main menu";

    m.handler->setScreen(1);
    m.pressBack();
    EXPECT_EQ(m.handler->screenId, 6) << "mission selection to store";
    m.pressBack();
    EXPECT_EQ(m.handler->screenId, 2) << "store to level selection";

    m.handler->setScreen(5);
    // Drops the notice from setScreen(5), leaving only what the key causes.
    m.topBar->told.clear();
    EXPECT_EQ(m.back(), click) << "the click still plays";
    EXPECT_EQ(m.handler->screenId, 5) << "nothing leaves the loading screen";
    EXPECT_TRUE(m.topBar->told.empty());

    // A held key acts once.
    m.handler->setScreen(0);
    m.sounds.take();
    m.engine.service<Input>().pressKey(KeyCode::Escape);
    runFrames(m.engine, 5);
    // The id alone would not prove it: acting in all five frames would go 4, 0, 4, 0, 4 and end on
    // 4 too. The single click settles it.
    EXPECT_EQ(m.handler->screenId, 4);
    EXPECT_EQ(m.sounds.take(), click);
}

TEST(ScreenSwitching, TheBackKeyActsWhateverPanelLiesOverTheScreen) {
    MenuScreens m;
    // A panel over the main menu that closes itself on the same key.
    struct ClosesOnBack : Component {
        void update() override {
            if (engine().service<Input>().getKeyDown(KeyCode::Escape))
                gameObject().setActive(false);
        }
    };
    // The panel is not in allScreens, so a switch does not hide it; its own update does, in the
    // same frame in which the handler sees the key.
    GameObject& panel = m.engine.createObject("WatchAdPanel", &m.handler->gameObject());
    panel.addComponent<ClosesOnBack>();
    m.pressBack();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(m.handler->screenId, 4);
}

TEST(ScreenSwitching, TheTopBarsBackDiffersFromTheKeyOnMissionSelection) {
    MenuScreens m;
    m.handler->setScreen(1);
    // The key would lead from 1 to 6 instead.
    m.handler->BackPressed(0);
    EXPECT_EQ(m.handler->screenId, 0);
    m.handler->BackPressed(0);
    EXPECT_EQ(m.handler->screenId, 4);
    m.handler->setScreen(8);
    m.handler->BackPressed(0);
    EXPECT_EQ(m.handler->screenId, 2);
}

} // namespace
} // namespace vexo
