// The drawing of a busy screen at 1280 x 720: the look of a store page with a top bar, a
// grid of item cards in nested canvas groups and a popup over it.
//
// BM_DrawStoreScreen*: the shots' path, blending into a surface in memory.
// BM_WindowDrawStoreScreen*: the window's own path, as its loop runs it: the same blend,
// the upload into the window's texture and the present, in a window of SDL's "dummy" video
// driver (no display needed). Goal: at most 4 ms a frame, at rest and while fading.
// BM_SdlRendererDrawStoreScreen*: for reference, the window's former path, every draw
// blended by SDL's renderer.
#include <benchmark/benchmark.h>

#if VEXO_HAS_WINDOW

#include <cstdlib>
#include <string>

#include "heap_context.h"
#include "platform/engine/engine.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/window_canvas.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using namespace vexo;

GameObject& rect(Engine& e, GameObject& parent, const std::string& name, Rect r) {
    return createRect(e, name, &parent, RectPlacement::fromLowerLeft(r)).gameObject();
}

Image& image(Engine& e, GameObject& parent, const std::string& name, Rect r, const char* sprite) {
    return rect(e, parent, name, r).addComponent<Image>(sprite);
}

Text& text(Engine& e, GameObject& parent, const std::string& name, Rect r, std::string content, int size,
           TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text& t = rect(e, parent, name, r).addComponent<Text>(std::move(content));
    t.fontSize = size;
    t.alignment = alignment;
    return t;
}

struct StoreScreen {
    Engine engine;
    Text* ticker = nullptr;
    int images = 0;
    int texts = 0;

    // `fade` is the alpha of the grid and the popup, as while they fade in or out.
    explicit StoreScreen(float fade) {
        GameObject& canvas = createCanvas(engine);
        image(engine, canvas, "Backdrop", {0, 0, 1280, 720}, "ui/backdrop");
        GameObject& top = image(engine, canvas, "TopBar", {0, 640, 1280, 80}, "ui/top-bar").gameObject();
        const char* icons[] = {"icons/coin", "icons/cash", "icons/xp"};
        for (int i = 0; i < 3; ++i) {
            GameObject& slot = image(engine, top, "Balance" + std::to_string(i), {560.0f + i * 230, 14, 210, 52},
                                     "ui/slot").gameObject();
            image(engine, slot, "Icon", {6, 6, 40, 40}, icons[i]);
            text(engine, slot, "Amount", {54, 0, 150, 52}, std::to_string(12500 * (i + 1)), 26, TextAnchor::MiddleLeft);
        }
        image(engine, top, "Back", {16, 10, 60, 60}, "ui/button-round");
        text(engine, top, "Title", {100, 0, 400, 80}, "STORE", 40, TextAnchor::MiddleLeft);

        GameObject& grid = rect(engine, canvas, "Grid", {40, 40, 1200, 580});
        grid.addComponent<CanvasGroup>().alpha = fade;
        for (int i = 0; i < 8; ++i) {
            const float x = 10.0f + (i % 4) * 298.0f;
            const float y = 300.0f - (i / 4) * 290.0f;
            GameObject& card = image(engine, grid, "Card" + std::to_string(i), {x, y, 280, 270}, "ui/panel").gameObject();
            card.addComponent<CanvasGroup>();
            image(engine, card, "Icon", {90, 150, 100, 100}, i % 2 ? "icons/medipack" : "icons/star");
            text(engine, card, "Name", {10, 110, 260, 36}, "Item " + std::to_string(i + 1), 26);
            GameObject& bar = image(engine, card, "Level", {30, 90, 220, 16}, "ui/bar-back").gameObject();
            image(engine, bar, "Fill", {0, 0, 220, 16}, "ui/bar-fill").setFillAmount(0.125f * (i + 1));
            GameObject& buy = image(engine, card, "Buy", {40, 16, 200, 60}, "ui/button").gameObject();
            Button& button = buy.addComponent<Button>();
            button.interactable = i != 3;
            text(engine, buy, "Price", {0, 0, 200, 56}, std::to_string(500 * (i + 1)), 28);
            if (i >= 6)
                image(engine, card, "Lock", {210, 200, 56, 56}, "icons/lock");
        }
        GameObject& popup = rect(engine, canvas, "Popup", {0, 0, 1280, 720});
        popup.addComponent<CanvasGroup>().alpha = fade;
        image(engine, popup, "Shade", {0, 0, 1280, 720}, "ui/shade");
        GameObject& window = image(engine, popup, "Window", {340, 160, 600, 400}, "ui/popup").gameObject();
        text(engine, window, "Title", {20, 320, 560, 60}, "NOT ENOUGH CASH", 36);
        text(engine, window, "Desc", {40, 160, 520, 150},
             "Watch a video to get 100 cash, or visit the store for bigger packs.", 26);
        GameObject& watch = image(engine, window, "Watch", {60, 40, 220, 80}, "ui/button-success").gameObject();
        watch.addComponent<Button>();
        image(engine, watch, "Icon", {14, 16, 48, 48}, "icons/video");
        text(engine, watch, "Label", {60, 0, 160, 76}, "WATCH", 28);
        GameObject& close = image(engine, window, "Close", {320, 40, 220, 80}, "ui/button-danger").gameObject();
        close.addComponent<Button>();
        text(engine, close, "Label", {0, 0, 220, 76}, "CLOSE", 28);
        for (int i = 0; i < 12; ++i)
            text(engine, canvas, "Note" + std::to_string(i), {20.0f + (i % 6) * 210, i < 6 ? 4.0f : 22.0f, 200, 18},
                 "line " + std::to_string(i), 14);
        ticker = &text(engine, canvas, "Ticker", {1080, 600, 180, 30}, "0", 22);
        for (GameObject* root : {&canvas})
            count(*root);
    }
    void count(GameObject& o) {
        images += static_cast<int>(o.getComponents<Image>().size());
        texts += static_cast<int>(o.getComponents<Text>().size());
        for (const auto& child : o.children())
            count(*child);
    }
};

void drawStore(benchmark::State& state, bool changingText, float fade = 1.0f) {
    StoreScreen screen(fade);
    const auto canvas = sdl::OffscreenCanvas::forResources(screen.engine.resources());
    long frame = 0;
    for (auto _ : state) {
        if (changingText)
            screen.ticker->text = std::to_string(++frame);
        canvas->paint(screen.engine);
    }
    state.counters["images"] = screen.images;
    state.counters["texts"] = screen.texts;
}

// Every text already rendered: the steady cost of a screen at rest.
void BM_DrawStoreScreen(benchmark::State& state) { drawStore(state, false); }
// One text new each frame, as a running timer or counter makes it.
void BM_DrawStoreScreenWithATicker(benchmark::State& state) { drawStore(state, true); }
// Half the screen fading: every pixel of it blended rather than copied.
void BM_DrawStoreScreenWhileFading(benchmark::State& state) { drawStore(state, false, 0.5f); }

BENCHMARK(BM_DrawStoreScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawStoreScreenWithATicker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawStoreScreenWhileFading)->Unit(benchmark::kMillisecond);

// A window of 1280 x 720 output pixels on SDL's dummy video driver, with the renderer the
// window loop would get there.
struct DummyWindow {
    DummyWindow() : video((setenv("SDL_VIDEODRIVER", "dummy", 0), SDL_INIT_VIDEO)) {
        if (!video.ok())
            return;
        window.reset(SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN));
        if (window)
            renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    }
    bool ok() const { return renderer != nullptr; }

    sdl::Subsystems video;
    sdl::WindowPtr window;
    sdl::RendererPtr renderer;
};

enum class WindowPath { Canvas, SdlRenderer };

void drawStoreInWindow(benchmark::State& state, WindowPath path, float fade) {
    StoreScreen screen(fade);
    DummyWindow output;
    if (!output.ok()) {
        state.SkipWithError("no window on SDL's dummy video driver");
        return;
    }
    const sdl::SpriteTable sprites = sdl::SpriteTable::load(screen.engine.resources());
    sdl::FontLibrary fonts(sdl::FontLibrary::find(screen.engine.resources()));
    sdl::WindowCanvas canvas(output.renderer.get(), sprites, fonts);
    sdl::CanvasPainter blendedBySdl(output.renderer.get(), sprites, fonts);
    if (!canvas.resize(1280, 720)) {
        state.SkipWithError("no window canvas");
        return;
    }
    const sdl::Letterbox box(1280, 720);
    for (auto _ : state) {
        if (path == WindowPath::Canvas) {
            canvas.painter()->paint(screen.engine, box);
            canvas.present();
        } else {
            blendedBySdl.paint(screen.engine, box);
            SDL_RenderPresent(output.renderer.get());
        }
    }
}

void BM_WindowDrawStoreScreen(benchmark::State& state) { drawStoreInWindow(state, WindowPath::Canvas, 1.0f); }
void BM_WindowDrawStoreScreenWhileFading(benchmark::State& state) {
    drawStoreInWindow(state, WindowPath::Canvas, 0.5f);
}
void BM_SdlRendererDrawStoreScreen(benchmark::State& state) {
    drawStoreInWindow(state, WindowPath::SdlRenderer, 1.0f);
}
void BM_SdlRendererDrawStoreScreenWhileFading(benchmark::State& state) {
    drawStoreInWindow(state, WindowPath::SdlRenderer, 0.5f);
}

BENCHMARK(BM_WindowDrawStoreScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowDrawStoreScreenWhileFading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlRendererDrawStoreScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlRendererDrawStoreScreenWhileFading)->Unit(benchmark::kMillisecond);

} // namespace

#endif // VEXO_HAS_WINDOW
