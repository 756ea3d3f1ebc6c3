/*
 * Runs scripts of input commands through a headless driver and compares what components saw in
 * each frame with an expected trace. Watcher components write one entry per update, so the length
 * of a trace also tells how many frames a command ran. Key commands and touch2 need a later
 * "frames" command to be seen, whereas swipe runs its frames itself. The bot commands are checked
 * through their answers and the bot found in the engine.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless_driver.h"
#include "platform/combat/input_manager.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/recorder.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

// Writes what each frame saw of the A key: D(own), H(eld), U(p) or "-".
struct KeyWatcher : Component {
    std::string seen;
    void update() override {
        const Input& input = engine().service<Input>();
        // Down is tested first because a key that has just gone down may count as held too; such a
        // frame is written as D alone.
        seen += input.getKeyDown(KeyCode::A) ? 'D' : input.getKeyUp(KeyCode::A) ? 'U' : input.getKey(KeyCode::A) ? 'H' : '-';
    }
};

struct InputDriver {
    Engine engine;
    std::ostringstream out;
    HeadlessDriver driver{engine, 1.0 / 30.0, out};
    KeyWatcher& watcher = engine.createObject("Watcher").addComponent<KeyWatcher>();

    // Feeds a whole script through the driver's reading loop, so one call returns the answers to
    // several commands.
    std::string run(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        driver.run(in);
        return out.str();
    }
};

TEST(HeadlessDriverInput, AHeldKeyStaysDownAcrossFramesUntilReleased) {
    // A second keydown on a held key gives no second D, and releasing a key that is not down gives
    // no U. In the first script the four frames read D, H, H, H, then the release gives U and the
    // last frame "-". The names also work in lower case.
    const struct {
        const char* script;
        const char* seen;
    } cases[] = {
        {"keydown A\nframes 4\nkeyup A\nframes 2\n", "DHHHU-"},
        {"hold a\nframes 2\nrelease A\nframes 1\n", "DHU"},
        {"keydown A\nframes 1\nkeydown A\nframes 2\nkeyup A\nframes 1\n", "DHHU"},
        {"keyup A\nrelease A\nframes 2\n", "--"},
        {"keydown A\nkey A\nframes 2\n", "D-"},
    };
    for (const auto& c : cases) {
        InputDriver d;
        d.run(c.script);
        EXPECT_EQ(d.watcher.seen, c.seen) << c.script;
        EXPECT_FALSE(d.driver.anyError()) << c.script;
    }
}

TEST(HeadlessDriverInput, KeyCommandsNameOneKnownKey) {
    InputDriver d;
    // The usage line repeats the word that was typed, hold or release. Releasing a known key that
    // is not held is no error.
    EXPECT_EQ(d.run("keydown Hyper\nhold\nrelease A B\nkeyup Escape\n"),
              "error: unknown key Hyper\n"
              "error: usage: hold KEY\n"
              "error: usage: release KEY\n"
              "ok\n");
}

// A slider 400 units wide from x = 440 to 840 at the height of 360, a button at the top
// left, and a watcher of the touches each frame.
struct CanvasDriver : InputDriver {
    Slider* slider = nullptr;
    int clicks = 0;
    std::vector<std::string> frames; // per frame: finger:phase of each touch

    CanvasDriver() {
        GameObject& canvas = engine.createObject<RectTransform>("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& s = createRect(engine, "Volume", &canvas,
                                   {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {640, 360}, .sizeDelta = {400, 40}}).gameObject();
        slider = &s.addComponent<Slider>();
        GameObject& b = createRect(engine, "Play", &canvas,
                                   {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {100, 600}, .sizeDelta = {100, 60}}).gameObject();
        b.addComponent<Button>().onClick.connect([this] { ++clicks; });
        struct TouchWatcher : Component {
            // Points into the fixture, which therefore has to stay in place while the engine runs.
            std::vector<std::string>* frames = nullptr;
            void update() override {
                std::string line;
                // The numeric value of the phase picks the letter, so the string has to keep the
                // order of the enum.
                for (const Touch& t : engine().service<Input>().touches())
                    line += std::to_string(t.fingerId) + ":" + "BMSE"[static_cast<int>(t.phase)] + " ";
                frames->push_back(line);
            }
        };
        engine.createObject("TouchWatcher").addComponent<TouchWatcher>().frames = &frames;
        // Takes the canvas through its first frame and drops that entry, so that the trace begins
        // with the first command.
        test::runFrames(engine, 1);
        frames.clear();
    }
};

TEST(HeadlessDriverInput, ASwipeDragsASliderAlongItsWayAndEndsWithinTheCommand) {
    CanvasDriver d;
    EXPECT_EQ(d.run("swipe 440 360 740 360 0.1"), "ok\n");
    // The swipe ends at x = 740, which is (740 - 440) / 400 = 0.75 of the slider's width.
    EXPECT_FLOAT_EQ(d.slider->value(), 0.75f);
    // Down, three moves of a third each, then up: all within the command.
    const std::vector<std::string> expected = {"0:B ", "0:M ", "0:M ", "0:M ", "0:E "};
    EXPECT_EQ(d.frames, expected);

    // The finger goes down at the right end, so the 0 below can only come from a move to the left
    // end.
    d.run("swipe 840 360 440 360 0");
    EXPECT_FLOAT_EQ(d.slider->value(), 0.0f) << "no time still moves once";
}

TEST(HeadlessDriverInput, TouchTwoPutsTwoFingersDownForAFrameEach) {
    CanvasDriver d;
    // touch2 only queues its fingers; they show in the frames that follow. The second finger lands
    // on empty canvas, hence a single click.
    EXPECT_EQ(d.run("touch2 100 600 1200 100\nframes 3\n"), "ok\nok\n");
    const std::vector<std::string> expected = {"0:B 1:B ", "0:E 1:E ", ""};
    EXPECT_EQ(d.frames, expected);
    EXPECT_EQ(d.clicks, 1) << "the finger on the button taps it";
}

TEST(HeadlessDriverInput, SwipeAndTouchTwoTakeOnlyNumbers) {
    CanvasDriver d;
    // Seconds are required and may not be negative. "nan" is listed because common number parsers
    // accept it as a value.
    EXPECT_EQ(d.run("swipe 1 2 3 4\nswipe 1 2 3 x 1\nswipe 1 2 3 4 -1\ntouch2 1 2 3\ntouch2 1 2 3 nan\n"),
              "error: usage: swipe X1 Y1 X2 Y2 SECONDS\n"
              "error: usage: swipe X1 Y1 X2 Y2 SECONDS\n"
              "error: usage: swipe X1 Y1 X2 Y2 SECONDS\n"
              "error: usage: touch2 X1 Y1 X2 Y2\n"
              "error: usage: touch2 X1 Y1 X2 Y2\n");
    // A refused command must not run a single frame, not even for the part of its arguments that
    // was valid.
    EXPECT_TRUE(d.frames.empty());
}

// StartUp quits when Escape comes up: held, it stays down across frames.
TEST(HeadlessDriverInputProcess, AHeldBackKeyActsOnlyWhenReleased) {
    test::TempFolder dir("hold");
    const auto run = test::runVexo(dir.path(),
                                   "hold Escape\n"
                                   "frames 30\n"
                                   "scene\n"
                                   "release Escape\n"
                                   "frames 1\n"
                                   "scene\n",
                                   {"--scene", "StartUp"});
    // Six commands give five answers: the last "scene" gets none because the game has quit by
    // then. The scene printed after 30 frames shows that holding the key alone did not end it.
    EXPECT_EQ(run.out, "ok\nok\nscene StartUp\nok\nok\n") << "the game quit after the release";
    EXPECT_EQ(run.status, 0);
}

TEST(HeadlessDriverInput, BotStartsAPolicyByNameAndStopsWithOff) {
    // Without arguments the command reports the running policy, leaving out the seed. The seed has
    // to be a number, and "off" takes nothing after it.
    const struct {
        const char* script;
        const char* answers;
    } cases[] = {
        {"bot\n", "bot off\n"},
        {"bot average\nbot\n", "ok\nbot average\n"},
        {"bot skilled 42\nbot off\nbot\n", "ok\nok\nbot off\n"},
        {"bot expert\n", "error: no bot policy expert; the policies are masher, average, skilled\n"},
        {"bot masher x\n", "error: usage: bot [POLICY [SEED] | off]\n"},
        {"bot off now\n", "error: usage: bot [POLICY [SEED] | off]\n"},
    };
    for (const auto& c : cases) {
        InputDriver d;
        EXPECT_EQ(d.run(c.script), c.answers) << c.script;
    }
    InputDriver d;
    d.run("bot masher 3\n");
    // Stops the test here if no bot was started, since the next line reads through the pointer.
    ASSERT_NE(InputManager::bot(d.engine), nullptr);
    EXPECT_EQ(InputManager::bot(d.engine)->policy(), BotPolicy::Masher);
}

} // namespace
} // namespace vexo
