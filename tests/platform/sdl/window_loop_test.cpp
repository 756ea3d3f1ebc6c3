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
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/window_canvas.h"
#include "platform/sdl/window_loop.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_tree.h"
#include "support/scoped_env.h"

namespace vexo {
namespace {

using test::ScopedEnv;

// Closes the window once it has run a few frames, as a person clicking its close box.
struct CloseAfter : Component {
    // Counted against seen after it is incremented, so the first update compares 1; a count of
    // zero or less would never close the window.
    int frames;
    int seen = 0;
    explicit CloseAfter(int n) : frames(n) {}
    void update() override {
        // Equality, not "at least", so a single quit event goes out even if more frames run before
        // the loop handles it. With 5, updates one to four do nothing and the fifth pushes.
        if (++seen == frames) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // SDL copies the event into its queue, so the local may go out of scope right after.
            SDL_PushEvent(&quit);
        }
    }
};

TEST(SdlWindowLoop, PlaysOnSdlsDummyDisplayUntilClosedThenGivesBackWhatItLent) {
    // Named on purpose: a driver asked for by name is honoured, and this one needs no display.
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    // Both variables must be set before runWindow, because SDL reads them when it starts its video
    // and audio.
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    Engine engine;
    engine.app().targetFrameRate = 1000; // no reason to wait in a test
    // The reference is read again after the loop returns, so the object has to outlive the window.
    CloseAfter& closer = engine.createObject("Closer").addComponent<CloseAfter>(5);

    EXPECT_EQ(sdl::runWindow(engine), 0);
    // A lower bound only: the loop may finish further frames between the push and its handling of
    // the quit event.
    EXPECT_GE(closer.seen, 5);
    EXPECT_TRUE(engine.app().quitRequested());
    EXPECT_NE(engine.service<Audio>().recorder(), nullptr) << "the mixer went with the window";
    engine.app().openURL("https://example.org/");
    EXPECT_EQ(engine.app().openedUrls().size(), 1u) << "recorded, with no launcher left behind";
}

// A tree with every kind of draw: shapes with rims and edges, a partial fill, translucent
// and dimmed layers, a rotated picture and text.
void buildMixedTree(Engine& engine) {
    using test::addRect;
    // The order of creation matters to the picture where rectangles overlap: the children of Faded
    // are made after it and lie within its layer.
    GameObject& canvas = createCanvas(engine);
    addRect(engine, canvas, "Red", {40, 500, 300, 160}).addComponent<Image>("t/red");
    addRect(engine, canvas, "Round", {380, 500, 300, 160}).addComponent<Image>("t/round");
    addRect(engine, canvas, "Circle", {720, 480, 200, 200}).addComponent<Image>("t/circle");
    GameObject& edged = addRect(engine, canvas, "Edged", {960, 500, 260, 120});
    edged.addComponent<Image>("t/edged");
    // A button that cannot be pressed brings in the dimmed look, here on the sprite that also has
    // an edge.
    edged.addComponent<Button>().interactable = false;
    addRect(engine, canvas, "Bar", {40, 420, 600, 40}).addComponent<Image>("").setFillAmount(0.4f);
    GameObject& faded = addRect(engine, canvas, "Faded", {0, 0, 1280, 400});
    // Under has an alpha of 0.7 of its own, so as a child of this group it meets both kinds of
    // translucency at once.
    faded.addComponent<CanvasGroup>().alpha = 0.5f;
    addRect(engine, faded, "Under", {100, 60, 500, 300}).addComponent<Image>("t/round").color = {1, 1, 1, 0.7f};
    GameObject& turned = addRect(engine, faded, "Turned", {700, 100, 200, 120});
    turned.addComponent<Image>("t/red");
    turned.transform().setLocalRotation(30.0f);
    Text& label = addRect(engine, faded, "Label", {60, 20, 1100, 80}).addComponent<Text>("The window draws as a shot");
    label.fontSize = 48;
}

TEST(SdlWindowCanvas, TheWindowShowsThePixelsOfAShotOfTheSameTree) {
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    // Declared after the driver variable, which SDL reads on start, and before the windows, so
    // that each window and renderer is destroyed while video is still up.
    sdl::Subsystems subsystems(SDL_INIT_VIDEO);
    ASSERT_TRUE(subsystems.ok());
    Engine engine;
    buildMixedTree(engine);
    // One wide and one square size give the letterbox two different aspect ratios to fit the same
    // tree into.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1000, 1000}}) {
        const std::string where = std::to_string(width) + "x" + std::to_string(height);
        sdl::WindowPtr window(SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        sdl::RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, 0));
        ASSERT_TRUE(renderer) << SDL_GetError();
        const sdl::SpriteTable sprites = test::testSprites();
        sdl::FontLibrary fonts(sdl::FontLibrary::kSystemFont);
        // The canvas draws through a bare renderer pointer and is declared last, so it is
        // destroyed before the renderer and the window.
        sdl::WindowCanvas shown(renderer.get(), sprites, fonts);
        // This has to succeed before painting: a canvas without a size has no painter, as the end
        // of the loop body shows.
        ASSERT_TRUE(shown.resize(width, height));
        const sdl::Letterbox box(width, height);
        shown.painter()->paint(engine, box);
        shown.compose();
        std::vector<uint32_t> seen(static_cast<size_t>(width) * height);
        // The pixels are read after compose and with no present in between, since SDL does not
        // keep the back buffer's contents past a present. The row pitch is in bytes: 1280 pixels
        // take 5120.
        ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, seen.data(), width * 4), 0)
            << SDL_GetError();

        sdl::OffscreenCanvas shot(test::testSprites(), sdl::FontLibrary::kSystemFont, width, height);
        ASSERT_TRUE(shot.ok());
        shot.paint(engine);
        // Differences are counted rather than expected one by one, so a mismatch gives one message
        // per size instead of up to 921600.
        int differing = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const sdl::Rgba8 want = shot.pixel(x, y).value();
                const uint32_t got = seen[static_cast<size_t>(y) * width + x];
                // In ARGB8888 red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so
                // 0xFF204060 gives 0x20, 0x40 and 0x60. Alpha is filled in and left out of the
                // comparison.
                const sdl::Rgba8 have{uint8_t(got >> 16), uint8_t(got >> 8), uint8_t(got), 255};
                if (have.r != want.r || have.g != want.g || have.b != want.b)
                    ++differing;
            }
        EXPECT_EQ(differing, 0) << "pixels differing at " << where;
        // Kept to the end of the pass, because the canvas has no painter afterwards.
        EXPECT_FALSE(shown.resize(0, 0)) << "a window with no pixels draws nothing";
        EXPECT_EQ(shown.painter(), nullptr);
    }
}

TEST(SdlDebugOverlay, SpeedsCycleAndTheLinesSayWhatRuns) {
    Engine engine;
    engine.setTimeScale(0.5f);
    sdl::DebugOverlay overlay;
    std::vector<int> speeds;
    // Each speed is read before it is cycled: 1, 4, 16, then 1 again. The fourth call moves on
    // once more, which is why the last line further down says x4.
    for (int i = 0; i < 4; ++i) {
        speeds.push_back(overlay.speed());
        overlay.cycleSpeed();
    }
    EXPECT_EQ(speeds, (std::vector<int>{1, 4, 16, 1}));
    EXPECT_FALSE(overlay.visible());
    overlay.toggle();
    EXPECT_TRUE(overlay.visible());
    // Given in seconds and printed in milliseconds: 0.020 becomes 20.0 and 0.005 becomes 5.0.
    overlay.noteFrame(0.020, 0.005);
    const std::vector<std::string> lines = overlay.lines(engine, 60);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "frame 20.0 ms (target 60 fps), work 5.0 ms");
    // Searching backwards from position 0 can only match at the start, so this tests a prefix and
    // leaves the rest of the line free.
    EXPECT_EQ(lines[1].rfind("scene ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("time scale 0.50", 0), 0u);
    EXPECT_EQ(lines[3], "speed x4 (F2)");
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
