/*
 * Opens the window, connects sound and links to the engine, then loops until the engine asks to
 * quit. Each pass follows the window's size, feeds events to the router, runs the game steps that
 * are due, paints, presents, collects finished link launchers and sleeps to hold the target rate.
 * The locals in runWindow refer to one another, so their order of declaration matters: the last
 * made is the first destroyed.
 */
#include "platform/sdl/window_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/engine/engine.h"
#include "platform/sdl/canvas_painter.h"
#include "platform/sdl/debug_overlay.h"
#include "platform/sdl/notification_toast.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/input_router.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/url_launcher.h"
#include "platform/sdl/window_canvas.h"
#include "platform/sdl/world_painter.h"

namespace vexo::sdl {

namespace {

void explainNoWindow(const std::string& why) {
    std::fprintf(stderr,
                 "vexo: cannot open a window (%s).\n"
                 "vexo: to play without a display, run it under a virtual one:\n"
                 "        xvfb-run -s '-screen 0 1280x720x24' vexo\n"
                 "vexo: or drive the game by commands: vexo --headless (see the README)\n",
                 why.c_str());
}

// With no display SDL settles for a driver that draws nowhere; a window there would run
// unseen until killed. They are honoured only when asked for by name.
bool drawsNowhere(const char* driver) {
    // An empty variable counts as unset. SDL_VIDEODRIVER=dummy therefore opens a window nobody
    // sees, while the same driver picked by SDL itself is turned down.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked)
        return false;
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Null when the software renderer fails too; SDL_GetError then tells the caller why.
RendererPtr makeRenderer(SDL_Window* window) {
    // Pacing is ours, so no vsync: it would hold frames to the display's rate instead.
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
        return RendererPtr(r);
    Debug::log(std::string("vexo :: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// What the window hands to the engine and must take back before it goes.
class EngineHookup {
public:
    // The opener keeps a reference to urls, so urls must outlive this object.
    EngineHookup(Engine& engine, UrlLauncher& urls) : m_engine(engine) {
        m_engine.service<Audio>().setBackend(MixerBackend::open());
        m_engine.app().setUrlOpener([&urls](const std::string& url) { urls.open(url); });
    }
    // Runs on leaving runWindow, while the engine lives on: the opener would otherwise refer to a
    // destroyed launcher, and the engine would keep playing through the mixer.
    ~EngineHookup() {
        m_engine.app().setUrlOpener({});
        m_engine.service<Audio>().setBackend(std::make_unique<RecorderBackend>());
    }
    EngineHookup(const EngineHookup&) = delete;
    EngineHookup& operator=(const EngineHookup&) = delete;

private:
    Engine& m_engine;
};

} // namespace

int runWindow(Engine& engine, const WindowOptions& options) {
    // Declared first so that the video subsystem shuts down last, after the window and renderer
    // have gone.
    Subsystems video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video.ok()) {
        explainNoWindow(video.error());
        return kNoWindowStatus;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); drawsNowhere(driver)) {
        explainNoWindow(std::string("no display found; SDL offers only its \"") + (driver ? driver : "") +
                        "\" video driver");
        return kNoWindowStatus;
    }
    // SDL reads this hint when a texture is created, so it is set before any texture exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        explainNoWindow(SDL_GetError());
        return kNoWindowStatus;
    }
    RendererPtr renderer = makeRenderer(window.get());
    if (!renderer) {
        explainNoWindow(SDL_GetError());
        return kNoWindowStatus;
    }
    SDL_SetWindowMinimumSize(window.get(), 320, 180);

    // Before hookup, which refers to it and must be destroyed first.
    UrlLauncher urls;
    EngineHookup hookup(engine, urls);
    const SpriteTable sprites = SpriteTable::load(engine.resources());
    FontLibrary fonts(FontLibrary::find(engine.resources()));
    // Keeps references to renderer, sprites and fonts, so it comes after all three.
    WindowCanvas canvas(renderer.get(), sprites, fonts);
    // Made for the canvas's painter of the moment; a resize makes a new painter.
    std::unique_ptr<WorldPainter> world;
    InputRouter router(engine);
    DebugOverlay overlay;
    router.onFrontEndKey = [&overlay, &options](KeyCode key) {
        if (key == KeyCode::F1)
            overlay.toggle();
        else if (key == KeyCode::F2)
            overlay.cycleSpeed();
        else if (options.frontEndKey)
            options.frontEndKey(key);
    };

    using Clock = FramePacer::Clock;
    FramePacer pacer(Clock::now());
    FixedSteps steps(options.frameTime);
    // No real window measures zero, so the first pass always sees a change and makes the canvas.
    int sizes[4] = {0, 0, 0, 0};
    while (!engine.app().quitRequested()) {
        int now[4];
        SDL_GetWindowSize(window.get(), &now[0], &now[1]);
        // Window units and output pixels can differ: on a display scaled by two, a 1280 x 720
        // window has 2560 x 1440 pixels. The router gets both pairs, the canvas only the pixels.
        SDL_GetRendererOutputSize(renderer.get(), &now[2], &now[3]);
        if (!std::equal(now, now + 4, sizes)) {
            std::copy(now, now + 4, sizes);
            router.setSizes(now[0], now[1], now[2], now[3]);
            // Goes before the resize, which may destroy the painter it refers to. It is made again
            // below once there is a painter.
            world.reset();
            canvas.resize(now[2], now[3]);
        }
        // Events come before the steps, so input reaches the game in the same pass.
        for (SDL_Event e; SDL_PollEvent(&e);)
            router.handle(e);

        const Clock::time_point start = Clock::now();
        const double step = pacer.beginFrame(start);
        // Speed changes the number of steps, not their length: 2 steps due at speed 3 make 6 steps
        // of options.frameTime each. The loop below checks for a quit before each one, so a fast
        // batch stops at once.
        const int due = steps.due(step) * overlay.speed();
        for (int i = 0; i < due && !engine.app().quitRequested(); ++i)
            engine.step(options.frameTime);

        // Read on every pass, so a game that changes its target rate is followed from the next
        // wait.
        const int rate = FramePacer::framesPerSecond(engine.app().targetFrameRate);
        if (CanvasPainter* painter = canvas.painter()) {
            if (!world)
                world = std::make_unique<WorldPainter>(*painter, sprites);
            // Later calls paint over earlier ones: the game first, then the debug overlay, the
            // notification toast and the link failure on top.
            painter->paint(engine, router.letterbox(), {router.pressedButton(), world.get()});
            std::vector<std::string> lines;
            if (overlay.visible()) {
                lines = overlay.lines(engine, rate);
                if (options.debugLines)
                    for (std::string& line : options.debugLines())
                        lines.push_back(std::move(line));
            }
            overlay.paint(*painter, router.letterbox(), lines);
            paintNotificationToast(*painter, router.letterbox(), engine);
            // The notice is not cleared when shown; its age alone hides it, and a newer failure
            // starts the time again.
            if (const auto& notice = urls.notice();
                notice && std::chrono::duration<double>(Clock::now() - notice->at).count() < kToastSeconds)
                paintToast(*painter, router.letterbox(), "Cannot open the link", notice->text);
        }
        // Runs without a painter too, and then shows a black window.
        canvas.present();
        urls.reap();

        // Taken before the sleep, so the noted work time covers steps, painting and presenting but
        // not the wait.
        const Clock::time_point done = Clock::now();
        overlay.noteFrame(step, std::chrono::duration<double>(done - start).count());
        std::this_thread::sleep_for(pacer.waitAfterFrame(done, rate));
    }
    return 0;
}

} // namespace vexo::sdl
