/*
 * Checks that a WatchAdPanelUi turns its own game object inactive on Escape or on Cancel(), and
 * that other keys leave it active, stepping a bare Engine frame by frame.
 */
#include <gtest/gtest.h>

#include "ads/watch_ad_panel_ui.h"
#include "platform/input/input.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

TEST(WatchAdPanel, TheBackKeyOrTheCancelButtonClosesThePanel) {
    for (bool byKey : {true, false}) {
        Engine engine;
        GameObject& panel = engine.createObject("WatchVideoPanel");
        WatchAdPanelUi& ui = panel.addComponent<WatchAdPanelUi>();
        runFrames(engine, 3);
        EXPECT_TRUE(panel.activeSelf());
        // Both ways get one more frame before the check, so the test does not pin whether Cancel()
        // closes the panel at once.
        if (byKey)
            engine.service<Input>().pressKey(KeyCode::Escape);
        else
            ui.Cancel();
        runFrames(engine, 1);
        EXPECT_FALSE(panel.activeSelf()) << (byKey ? "back key" : "cancel button");
    }
}

TEST(WatchAdPanel, OtherKeysLeaveItOpen) {
    Engine engine;
    GameObject& panel = engine.createObject("WatchVideoPanel");
    panel.addComponent<WatchAdPanelUi>();
    runFrames(engine, 1);
    engine.service<Input>().pressKey(KeyCode::Return);
    engine.service<Input>().pressKey(KeyCode::Space);
    runFrames(engine, 2);
    EXPECT_TRUE(panel.activeSelf());
}

} // namespace
} // namespace vexo
