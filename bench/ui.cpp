// What a tap costs: finding the widget under the pointer across a whole menu canvas, and
// the layout arithmetic of nested rectangles it rests on.
#include <benchmark/benchmark.h>

#include "heap_context.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycast.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using namespace vexo;

// `screens` screens filling the canvas, each a grid of 8 x 5 buttons with a label; only
// the last screen is shown, as in the menu scene.
void buildMenu(Engine& engine, int screens) {
    GameObject& canvas = createCanvas(engine);
    for (int s = 0; s < screens; ++s) {
        GameObject& screen = createFilling(engine, "Screen" + std::to_string(s), &canvas).gameObject();
        screen.addComponent<Image>();
        for (int i = 0; i < 40; ++i) {
            const Vec2 at{-560.0f + 160.0f * static_cast<float>(i % 8), -280.0f + 140.0f * static_cast<float>(i / 8)};
            GameObject& b = createRect(engine, "Button" + std::to_string(i), &screen,
                                       {.anchoredPosition = at, .sizeDelta = {140, 100}}).gameObject();
            b.addComponent<Image>();
            b.addComponent<Button>();
            createFilling(engine, "Label", &b).gameObject().addComponent<Text>("Go");
        }
        screen.setActive(s == screens - 1);
    }
}

void BM_TapTargetOnAMenu(benchmark::State& state) {
    Engine engine;
    buildMenu(engine, static_cast<int>(state.range(0)));
    int found = 0;
    for (auto _ : state) {
        found += tapTargetAt(engine, {660, 380}) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["shown objects"] = 1 + 40 * 2;
}
BENCHMARK(BM_TapTargetOnAMenu)->Arg(1)->Arg(12);

void BM_TapThroughTheInputPhase(benchmark::State& state) {
    Engine engine;
    buildMenu(engine, 12);
    Input& input = engine.service<Input>();
    for (auto _ : state) {
        input.pointerDown({660, 380});
        input.pointerUp({660, 380});
        engine.step(1.0 / 30.0);
    }
}
BENCHMARK(BM_TapThroughTheInputPhase);

void BM_WorldRectAtDepth(benchmark::State& state) {
    Engine engine;
    GameObject* parent = &createCanvas(engine);
    for (int d = 0; d < state.range(0); ++d)
        parent = &createRect(engine, "Level" + std::to_string(d), parent,
                             {.anchorMin = {0.1f, 0.1f}, .anchorMax = {0.9f, 0.9f}, .sizeDelta = {-4, -4}}).gameObject();
    const RectTransform& leaf = *rectTransformOf(*parent);
    for (auto _ : state)
        benchmark::DoNotOptimize(leaf.worldRect());
}
BENCHMARK(BM_WorldRectAtDepth)->Arg(4)->Arg(12);

} // namespace
