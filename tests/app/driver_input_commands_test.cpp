#include <gtest/gtest.h>

#include <sstream>

#include "app/headless_driver.h"
#include "platform/input/input.h"
#include "support/recorder.h"

namespace vexo {
namespace {

// Writes what each frame saw of the A key: D(own), H(eld), U(p) or "-".
struct KeyWatcher : Component {
    std::string seen;
    void update() override {
        const Input& input = engine().service<Input>();
        seen += input.getKeyDown(KeyCode::A) ? 'D' : input.getKeyUp(KeyCode::A) ? 'U' : input.getKey(KeyCode::A) ? 'H' : '-';
    }
};

struct InputDriver {
    Engine engine;
    std::ostringstream out;
    HeadlessDriver driver{engine, 1.0 / 30.0, out};
    KeyWatcher& watcher = engine.createObject("Watcher").addComponent<KeyWatcher>();

    std::string run(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        driver.run(in);
        return out.str();
    }
};

TEST(HeadlessDriverInput, AHeldKeyStaysDownAcrossFramesUntilReleased) {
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
    EXPECT_EQ(d.run("keydown Hyper\nhold\nrelease A B\nkeyup Escape\n"),
              "error: unknown key Hyper\n"
              "error: usage: hold KEY\n"
              "error: usage: release KEY\n"
              "ok\n");
}

} // namespace
} // namespace vexo
