/*
 * Sends single commands to a headless driver over a small canvas and compares the printed answers
 * as well as the effect on the game. Clicks, keys and touches are only queued by their command and
 * take effect in frames run afterwards, so the tests follow them with a "frames" command. Queries
 * such as text and notifications answer at once from the current state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless_driver.h"
#include "platform/input/input.h"
#include "platform/services/local_notifications.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/recorder.h"

namespace vexo {
namespace {

// A canvas with two menus that both hold a "Back" button, a "Play" button and a text.
struct DriverFixture {
    Engine engine;
    std::ostringstream out;
    // Built from engine and out, so both have to be declared before it: members are initialised in
    // the order of their declaration.
    HeadlessDriver driver{engine, 1.0 / 30.0, out};
    int plays = 0;

    DriverFixture() {
        GameObject& canvas = engine.createObject<RectTransform>("Canvas");
        canvas.addComponent<Canvas>();
        for (const char* menu : {"MainMenu", "Settings"}) {
            GameObject& panel = createFilling(engine, menu, &canvas).gameObject();
            addButton(panel, "Back", {100, 100});
        }
        GameObject& play = addButton(*engine.find("MainMenu"), "Play", {640, 360});
        // The listener keeps the address of this fixture, so a DriverFixture must stay where it
        // was built.
        play.getComponent<Button>()->onClick.connect([this] { ++plays; });
        GameObject& locked = addButton(*engine.find("MainMenu"), "Locked", {900, 360});
        locked.getComponent<Button>()->interactable = false;
        GameObject& label = engine.createObject<RectTransform>("Title", engine.find("MainMenu"));
        label.addComponent<Text>().text = "Welcome back";
        // Takes the new objects through one frame before the first command reaches them.
        test::runFrames(engine, 1);
    }

    GameObject& addButton(GameObject& parent, const char* name, Vec2 at) {
        // Both anchors sit in the parent's corner, so the position counts from there. The menus
        // fill the canvas, which makes it a canvas position as well: Play at 640, 360 with a size
        // of 160 by 60 covers x 560 to 720 and y 330 to 390.
        GameObject& o = createRect(engine, name, &parent, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = at, .sizeDelta = {160, 60}}).gameObject();
        o.addComponent<Button>();
        return o;
    }

    std::string run(const std::string& line) {
        // Empties the buffer first, so that the answer holds this command's output only.
        out.str("");
        driver.execute(line);
        return out.str();
    }
};

TEST(HeadlessDriverGame, ClickFindsOneActiveInteractableButtonByNameOrPath) {
    DriverFixture f;
    // A bare name must be unique among the active buttons, and the end of a path is enough to tell
    // two apart: MainMenu/Back works without the leading Canvas.
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"click Play", "ok\n"},
        {"click MainMenu/Back", "ok\n"},
        {"click Back", "error: Back is ambiguous: Canvas/MainMenu/Back, Canvas/Settings/Back\n"},
        {"click Locked", "error: Locked is not interactable\n"},
        {"click Nowhere", "error: no active button Nowhere\n"},
        {"click", "error: usage: click NAME\n"},
        {"text Title", "text Title = Welcome back\n"},
        {"text MainMenu/Title", "text MainMenu/Title = Welcome back\n"},
        {"text Nothing", "error: no active text Nothing\n"},
        {"key Escape", "ok\n"},
        {"key Hyper", "error: unknown key Hyper\n"},
        {"screen", "screen none\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.run(c.command), c.answer) << c.command;
    // The error flag stays set: the last command succeeded, yet earlier failures still count.
    EXPECT_TRUE(f.driver.anyError());
}

TEST(HeadlessDriverGame, ClickRunsTheListenersInTheNextFrameAsATapWould) {
    DriverFixture f;
    f.run("click Play");
    EXPECT_EQ(f.plays, 0);
    f.run("frames 1");
    EXPECT_EQ(f.plays, 1);
    // With Settings hidden one active Back is left, so the name that was ambiguous with both menus
    // showing now works.
    f.engine.find("Settings")->setActive(false);
    EXPECT_EQ(f.run("click Back"), "ok\n") << "the hidden menu's Back no longer counts";
}

TEST(HeadlessDriverGame, KeyIsDownForExactlyOneFrame) {
    DriverFixture f;
    struct Watcher : Component {
        int downs = 0, frames = 0;
        void update() override {
            ++frames;
            downs += engine().service<Input>().getKeyDown(KeyCode::Escape);
        }
    };
    Watcher& w = f.engine.createObject("Watcher").addComponent<Watcher>();
    f.run("key Escape");
    // Five frames give a key that stuck, or was pressed again, the chance to be counted more than
    // once.
    f.run("frames 5");
    EXPECT_EQ(w.downs, 1);
    EXPECT_FALSE(f.engine.service<Input>().getKey(KeyCode::Escape));
}

TEST(HeadlessDriverGame, TouchTapsTheButtonUnderIt) {
    DriverFixture f;
    f.run("touch 640 360");
    // Leaves room for the finger to go down and come up in separate frames, which a tap needs.
    f.run("frames 3");
    EXPECT_EQ(f.plays, 1);
    EXPECT_EQ(f.run("touch 640"), "error: usage: touch X Y\n");
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

TEST(HeadlessDriverGame, NotificationsListThePendingScheduleAndDueOnesLeave) {
    DriverFixture f;
    auto& service = f.engine.service<LocalNotifications>();
    // The later one is scheduled first, so the expected list shows that the order of the calls
    // does not decide the order of the output.
    service.schedule(9, std::chrono::hours(6), "Come back", "Your daily spin is ready", std::chrono::hours(6));
    service.schedule(2, std::chrono::seconds(60), "Bonus", "Collect it");
    EXPECT_EQ(f.run("notifications"), "notification 2 in 60 \"Bonus\" \"Collect it\" repeat 0\n"
                                      "notification 9 in 21600 \"Come back\" \"Your daily spin is ready\" repeat 21600\n"
                                      "ok\n");
    // 61 s pass the 60 s of notification 2, which leaves in the next frame; notification 9 has
    // 21600 - 61 = 21539 s left.
    f.run("clock +61");
    f.run("frames 1");
    EXPECT_EQ(f.run("notifications"), "notification 9 in 21539 \"Come back\" \"Your daily spin is ready\" repeat 21600\nok\n");
    // A day is four whole periods of 21600 s, so the repeating one has come due several times by
    // now.
    f.run("clock +86400");
    f.run("frames 1");
    // The first 15 characters are exactly "notification 9 "; the seconds left are not pinned down.
    EXPECT_EQ(f.run("notifications").substr(0, 15), "notification 9 ") << "a repeating one stays scheduled";
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

TEST(HeadlessDriverGame, ShotWritesAPngWhenTheRendererIsBuiltIn) {
    DriverFixture f;
    const auto file = std::filesystem::temp_directory_path() / "vexo-driver-shot.png";
    // A picture left by an earlier run would otherwise let the test pass without one being
    // written.
    std::filesystem::remove(file);
#if VEXO_HAS_WINDOW
    EXPECT_EQ(f.run("shot " + file.string()), "ok\n");
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // The name stands in bytes 1 to 3 of a PNG signature; byte 0 is not a letter.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // The picture has the screen's size: the width and height of the PNG header.
    f.engine.service<Input>().setScreenSize({2400, 1080});
    EXPECT_EQ(f.run("shot " + file.string()), "ok\n");
    std::ifstream wide(file, std::ios::binary);
    // Unsigned, so that a byte of 128 or more does not turn negative when it is shifted.
    unsigned char header[24] = {};
    wide.read(reinterpret_cast<char*>(header), 24);
    // PNG stores numbers with the high byte first. Width begins at byte 16, after 8 bytes of
    // signature and 4 each of chunk length and type; height follows at 20. A width of 2400 is
    // stored as 0, 0, 9, 96, and 9 * 256 + 96 = 2400.
    const auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(word(16), 2400);
    EXPECT_EQ(word(20), 1080);
    std::filesystem::remove(file);
#else
    EXPECT_EQ(f.run("shot " + file.string()), "error: no renderer\n");
#endif
    // The argument is checked before the renderer, so this answer is the same in both builds.
    EXPECT_EQ(f.run("shot"), "error: usage: shot FILE\n");
}

} // namespace
} // namespace vexo
