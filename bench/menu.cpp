// The main menu scene: its load up to the first drawn frame beside an empty scene's, and
// its heaviest screens drawn off-screen at 1280 x 720 with the software renderer. Goal for
// a screen at rest: at most 4 ms a frame.
#include <benchmark/benchmark.h>

#if VEXO_HAS_WINDOW

#include "heap_context.h"
#include "platform/engine/engine.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/ui/canvas.h"
#include "scenes/game_scenes.h"
#include "scenes/menu/main_menu_scene.h"
#include "ui/ui_screens_handler.h"

namespace {

using namespace vexo;

constexpr double kFrame = 1.0 / 30.0;
constexpr const char* kEmptyScene = "Empty";

struct Menus {
    Engine engine;
    std::unique_ptr<sdl::OffscreenCanvas> canvas;

    Menus() {
        registerGameScenes(engine);
        engine.registerScene(kEmptyScene, [](Engine& e) { createCanvas(e); });
        canvas = sdl::OffscreenCanvas::forResources(engine.resources());
    }
    void load(const char* scene) {
        engine.loadScene(scene);
        engine.applyPendingLoads();
        engine.step(kFrame);
        canvas->paint(engine);
    }
    void steps(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            engine.step(kFrame);
    }
};

// From the load request to the first frame drawn: build, wake, one frame, one paint. The
// long-lived managers exist from the first load on, as after start-up.
void loadToFirstFrame(benchmark::State& state, const char* scene) {
    Menus menus;
    menus.load(kMainMenuScene);
    for (auto _ : state)
        menus.load(scene);
}

void BM_LoadMainMenuToFirstFrame(benchmark::State& state) { loadToFirstFrame(state, kMainMenuScene); }
void BM_LoadEmptySceneToFirstFrame(benchmark::State& state) { loadToFirstFrame(state, kEmptyScene); }

// One screen of the menu, its show animations played out, drawn frame after frame.
void drawScreen(benchmark::State& state, ScreenId id) {
    Menus menus;
    menus.load(kMainMenuScene);
    menus.engine.findObjectOfType<UIScreensHandler>()->setScreen(id);
    menus.steps(6.0);
    for (auto _ : state)
        menus.canvas->paint(menus.engine);
}

// Level selection is the heaviest: three maps of 20 stage buttons, each with its number
// and lock, under the top bar.
void BM_DrawLevelSelection(benchmark::State& state) { drawScreen(state, ScreenId::LevelSelection); }
void BM_DrawMainMenu(benchmark::State& state) { drawScreen(state, ScreenId::MainMenu); }
void BM_DrawMissionSelection(benchmark::State& state) { drawScreen(state, ScreenId::MissionSelection); }

BENCHMARK(BM_LoadMainMenuToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEmptySceneToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLevelSelection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMissionSelection)->Unit(benchmark::kMillisecond);

} // namespace

#endif // VEXO_HAS_WINDOW
