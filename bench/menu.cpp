// The main menu scene: its load up to the first drawn frame beside an empty scene's, and
// each of its screens drawn off-screen at 1280 x 720 with the software renderer. Goal for
// a screen at rest: at most 4 ms a frame.
#include <benchmark/benchmark.h>

#if VEXO_HAS_WINDOW

#include "core/game_controller.h"
#include "heap_context.h"
#include "platform/engine/engine.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/ui/canvas.h"
#include "retention/daily_bonus_manager.h"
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

// One screen of the menu, its show animations played out, drawn frame after frame. The
// daily bonus of a fresh store opens by itself over screen 0, so today's bonus is collected
// first and the menu loaded again: what is drawn is the screen named, with nothing over it.
void drawScreen(benchmark::State& state, ScreenId id) {
    Menus menus;
    menus.load(kMainMenuScene);
    if (DailyBonusManager* bonus = GameController::Instance(menus.engine).dailyBonusManager.get())
        bonus->UpdateNextDay();
    menus.load(kMainMenuScene);
    auto* screens = menus.engine.findObjectOfType<UIScreensHandler>();
    screens->setScreen(id);
    menus.steps(6.0);
    if (screens->screenId != id) {
        state.SkipWithError("another screen came over the one named");
        return;
    }
    for (auto _ : state)
        menus.canvas->paint(menus.engine);
}

#define VEXO_DRAW_SCREEN(name)                                                                     \
    void BM_Draw##name(benchmark::State& state) { drawScreen(state, ScreenId::name); }             \
    BENCHMARK(BM_Draw##name)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LoadMainMenuToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEmptySceneToFirstFrame)->Unit(benchmark::kMillisecond);

// Every screen id, in its order. Mission selection, level selection and the exit dialog
// (over the main menu) are the heaviest, near 1 ms.
VEXO_DRAW_SCREEN(MainMenu)
VEXO_DRAW_SCREEN(MissionSelection)
VEXO_DRAW_SCREEN(LevelSelection)
VEXO_DRAW_SCREEN(Settings)
VEXO_DRAW_SCREEN(ExitDialog)
VEXO_DRAW_SCREEN(Loading)
VEXO_DRAW_SCREEN(Store)
VEXO_DRAW_SCREEN(CharacterSelection)
VEXO_DRAW_SCREEN(WeaponSelection)
VEXO_DRAW_SCREEN(DailyLoginSpin)
VEXO_DRAW_SCREEN(DailyTasks)
VEXO_DRAW_SCREEN(DailyBonus)
VEXO_DRAW_SCREEN(Promotions)
VEXO_DRAW_SCREEN(Achievements)

} // namespace

#endif // VEXO_HAS_WINDOW
