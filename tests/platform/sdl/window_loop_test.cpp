// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>

#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/engine/engine.h"
#include "platform/sdl/debug_overlay.h"
#include "platform/sdl/window_loop.h"
#include "support/scoped_env.h"

namespace vexo {
namespace {

using test::ScopedEnv;

// Closes the window once it has run a few frames, as a person clicking its close box.
struct CloseAfter : Component {
    int frames;
    int seen = 0;
    explicit CloseAfter(int n) : frames(n) {}
    void update() override {
        if (++seen == frames) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
};

TEST(SdlWindowLoop, PlaysOnSdlsDummyDisplayUntilClosedThenGivesBackWhatItLent) {
    // Named on purpose: a driver asked for by name is honoured, and this one needs no display.
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    Engine engine;
    engine.app().targetFrameRate = 1000; // no reason to wait in a test
    CloseAfter& closer = engine.createObject("Closer").addComponent<CloseAfter>(5);

    EXPECT_EQ(sdl::runWindow(engine), 0);
    EXPECT_GE(closer.seen, 5);
    EXPECT_TRUE(engine.app().quitRequested());
    EXPECT_NE(engine.service<Audio>().recorder(), nullptr) << "the mixer went with the window";
    engine.app().openURL("https://example.org/");
    EXPECT_EQ(engine.app().openedUrls().size(), 1u) << "recorded, with no launcher left behind";
}

TEST(SdlDebugOverlay, SpeedsCycleAndTheLinesSayWhatRuns) {
    Engine engine;
    engine.setTimeScale(0.5f);
    sdl::DebugOverlay overlay;
    std::vector<int> speeds;
    for (int i = 0; i < 4; ++i) {
        speeds.push_back(overlay.speed());
        overlay.cycleSpeed();
    }
    EXPECT_EQ(speeds, (std::vector<int>{1, 4, 16, 1}));
    EXPECT_FALSE(overlay.visible());
    overlay.toggle();
    EXPECT_TRUE(overlay.visible());
    overlay.noteFrame(0.020, 0.005);
    const std::vector<std::string> lines = overlay.lines(engine, 60);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "frame 20.0 ms (target 60 fps), work 5.0 ms");
    EXPECT_EQ(lines[1].rfind("scene ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("time scale 0.50", 0), 0u);
    EXPECT_EQ(lines[3], "speed x4 (F2)");
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
