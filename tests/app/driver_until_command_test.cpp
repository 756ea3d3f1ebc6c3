/*
 * Checks the `until` command, which steps frames until a condition holds or a time limit runs out.
 * Most tests drive a HeadlessDriver in this process over a small scene that changes once, on a
 * known frame, so the expected frame counts can be worked out by hand. The last one runs the real
 * game to check the same counting on its loading screen.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless_driver.h"
#include "platform/ui/text.h"
#include "support/recorder.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

using test::runVexo;
using test::TempFolder;

// From its start, a timed call 0.5 s later shows "Shown", sets its label and a field.
struct Timeline : Component {
    // The names given here are how the text-based callers reach the members: invoke looks up
    // "Reveal", and `until field` reads "revealed".
    Timeline() {
        expose("Reveal", &Timeline::Reveal);
        field("revealed", revealed);
    }
    // At 30 frames a second, 0.5 s is 15 frames, the count the tests expect.
    void start() override { invoke("Reveal", 0.5f); }
    void Reveal() {
        revealed = true;
        shown->setActive(true);
        label->text = "done";
    }
    bool revealed = false;
    GameObject* shown = nullptr;
    Text* label = nullptr;
};

// The driver keeps using the engine and the stream it is given, so both are declared before it and
// outlive it.
struct UntilDriver {
    Engine engine;
    std::ostringstream out;
    HeadlessDriver driver{engine, 1.0 / 30.0, out};

    UntilDriver() {
        GameObject& root = engine.createObject("Timeline");
        Timeline& t = root.addComponent<Timeline>();
        // The object starts inactive and the label starts as "waiting", so each condition on them
        // has a false state to leave.
        t.shown = &engine.createObject("Shown", &root);
        t.shown->setActive(false);
        t.label = &engine.createObject("Label", &root).addComponent<Text>("waiting");
        driver.execute("frames 1"); // start: the call is due 15 frames from here
    }
    std::string run(const std::string& line) {
        // Earlier answers are cleared, so the result holds only what this line printed.
        out.str("");
        driver.execute(line);
        return out.str();
    }
};

// A condition is tested before the first step, so one that already holds answers 0 frames. The
// answer repeats the condition without its limit, as `not not active Shown 1` shows. A limit of 0
// tests once and steps nothing.
TEST(DriverUntil, EachConditionAnswersTheFrameItFirstHolds) {
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"until active Shown", "until active Shown after 15 frames\n"},
        {"until text Label = done", "until text Label = done after 15 frames\n"},
        {"until field Timeline Timeline revealed = bool true", "until field Timeline Timeline revealed = bool true after 15 frames\n"},
        {"until not active Timeline/Shown", "until not active Timeline/Shown after 0 frames\n"},
        {"until not not active Shown 1", "until not not active Shown after 15 frames\n"},
        {"until not text Label = waiting", "until not text Label = waiting after 15 frames\n"},
        {"until text Label = \"still waiting\" 0.1", "error: timed out after 0.1 s\n"},
        {"until scene Nowhere 0", "error: timed out after 0 s\n"},
    };
    for (const auto& c : cases) {
        // Each case needs its own scene, because the change happens only once.
        UntilDriver d;
        EXPECT_EQ(d.run(c.command), c.answer) << c.command;
    }
}

TEST(DriverUntil, ATimeOutStepsExactlyItsLimit) {
    UntilDriver d;
    EXPECT_EQ(d.run("until active Shown 0.3"), "error: timed out after 0.3 s\n");
    // 0.3 s is 9 frames, plus the one stepped by the constructor. The next `until` needs only the
    // 6 left of the 15, so a time-out loses no game time.
    EXPECT_EQ(d.engine.time().frameCount, 1 + 9);
    EXPECT_EQ(d.run("until active Shown"), "until active Shown after 6 frames\n");
}

// These leave out a part, give a value that does not fit its kind, add an extra word, use a
// negative limit or name an unknown condition. The first 19 characters are exactly "error: usage:
// until".
TEST(DriverUntil, AConditionThatDoesNotReadIsAUsageError) {
    UntilDriver d;
    for (const char* command : {"until", "until not", "until active", "until text Label done", "until text Label =",
                                "until screen three", "until field A B c = int x", "until field A B c int 1",
                                "until active Shown 1 2", "until active Shown -1", "until colour red"})
        EXPECT_EQ(d.run(command).substr(0, 19), "error: usage: until") << command;
}

TEST(DriverUntilProcess, TheLoadingScreenEndsOnItsFrameInTheRealGame) {
    TempFolder dir("until");
    const auto run = runVexo(dir.path(),
                             "until scene MainMenu\n"
                             "setfield Loading LoadingGameUI screenTime float 0.5\n"
                             // The loading screen's first update saw 0 s; the 15th after it sees 0.5 s.
                             "until scene MainMenuNew 0.3\n"
                             "until scene MainMenuNew\n"
                             "until screen 0 0\n");
    // The time-out uses 9 frames and the next command 7. Those 16 are the first update, which saw
    // 0 s, and the 15 that make up 0.5 s.
    EXPECT_EQ(run.out,
              "until scene MainMenu after 1 frames\n"
              "ok\n"
              "error: timed out after 0.3 s\n"
              "until scene MainMenuNew after 7 frames\n"
              "until screen 0 after 0 frames\n");
    // The time-out was answered with an error, and the run ends with status 1 although the
    // commands after it succeeded.
    EXPECT_EQ(run.status, 1);
}

} // namespace
} // namespace vexo
