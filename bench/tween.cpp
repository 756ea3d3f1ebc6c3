// One frame of 10,000 running anchored-position tweens, in ns per tween, beside the floor:
// a plain loop that eases and writes the same number of positions.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "heap_context.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_to.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace vexo {
namespace {

constexpr int kTweens = 10000;
constexpr Ease kEases[] = {Ease::Linear, Ease::InQuad, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce};

// Seconds per tween, shown with its SI prefix ("8.3n" is 8.3 ns).
void perTween(benchmark::State& state) {
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

struct TweenWorld {
    TweenWorld() {
        GameObject& canvas = engine.createObject<RectTransform>("Canvas");
        for (int i = 0; i < kTweens; ++i) {
            GameObject& o = engine.createObject<RectTransform>("Bar", &canvas);
            auto& rect = static_cast<RectTransform&>(o.transform());
            rect.setAnchoredPosition({static_cast<float>(i), 0.0f});
            // Long enough never to end while measured.
            tween::anchorPos(rect, {0.0f, static_cast<float>(i)}, 1e7f).setEase(kEases[i % 5]);
        }
        engine.step(1.0 / 60);
    }
    Engine engine;
};

// The tween pass alone, as the engine's tween phase runs it.
void BM_TweensAdvance(benchmark::State& state) {
    TweenWorld world;
    Tweens& tweens = world.engine.service<Tweens>();
    for (auto _ : state)
        tweens.advance();
    perTween(state);
}
BENCHMARK(BM_TweensAdvance);

// A whole engine frame with nothing else to do than the tweens.
void BM_TweensEngineFrame(benchmark::State& state) {
    TweenWorld world;
    for (auto _ : state)
        world.engine.step(1.0 / 60);
    perTween(state);
}
BENCHMARK(BM_TweensEngineFrame);

// The floor: the same easing and interpolation over plain records.
void BM_PlainEasedLoop(benchmark::State& state) {
    struct Plain {
        Vec2 from, to;
        double startedAt;
        float duration;
        Ease ease;
    };
    std::vector<Plain> plain(kTweens);
    std::vector<Vec2> out(kTweens);
    for (int i = 0; i < kTweens; ++i)
        plain[i] = {{static_cast<float>(i), 0.0f}, {0.0f, static_cast<float>(i)}, 0.0, 1e7f, kEases[i % 5]};
    double now = 0.0;
    for (auto _ : state) {
        now += 1.0 / 60;
        for (int i = 0; i < kTweens; ++i) {
            const Plain& p = plain[i];
            const float t = static_cast<float>((now - p.startedAt) / p.duration);
            const float e = evaluate(p.ease, t);
            out[i] = {lerp(p.from.x, p.to.x, e), lerp(p.from.y, p.to.y, e)};
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    perTween(state);
}
BENCHMARK(BM_PlainEasedLoop);

} // namespace
} // namespace vexo
