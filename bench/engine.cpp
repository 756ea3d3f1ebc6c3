// The engine's per-frame cost against the plainest code doing the same work.
//
// Timed calls: ours by method name through the engine, beside a heap of plain structs
// that fires the same calls in the same order (the true peer; goal: at most 1.2x), and a
// priority_queue of std::function for reference. BM_TimedCallsRatio runs ours and the
// plain heap interleaved; its "ratio" counter is ours / peer's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "heap_context.h"
#include "interleaved_ratio.h"
#include "platform/engine/engine.h"

namespace {

using namespace vexo;

constexpr int kCount = 10000;

// Three component kinds whose update does almost nothing.
struct Spin : Component {
    float angle = 0;
    void update() override { angle += 1.0f; }
};
struct Count : Component {
    int n = 0;
    void update() override { ++n; }
};
struct Flag : Component {
    bool on = false;
    void update() override { on = !on; }
};

// The same three kinds for the plain loop, without the engine.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void update() = 0;
};
struct PlainSpin : PlainBase {
    float angle = 0;
    void update() override { angle += 1.0f; }
};
struct PlainCount : PlainBase {
    int n = 0;
    void update() override { ++n; }
};
struct PlainFlag : PlainBase {
    bool on = false;
    void update() override { on = !on; }
};

void BM_EngineFrame10kComponents(benchmark::State& state) {
    Engine engine;
    std::mt19937 rng(1);
    // Shuffle the creation order so components are scattered on the heap, not in kind runs.
    std::vector<int> kinds(kCount);
    for (int i = 0; i < kCount; ++i)
        kinds[i] = i % 3;
    std::shuffle(kinds.begin(), kinds.end(), rng);
    for (int i = 0; i < kCount; ++i) {
        GameObject& o = engine.createObject("o");
        if (kinds[i] == 0)
            o.addComponent<Spin>();
        else if (kinds[i] == 1)
            o.addComponent<Count>();
        else
            o.addComponent<Flag>();
    }
    engine.step(1.0 / 30.0); // starts
    for (auto _ : state)
        engine.step(1.0 / 30.0);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_EngineFrame10kComponents);

void BM_PlainVirtualLoop10k(benchmark::State& state) {
    std::mt19937 rng(1);
    std::vector<int> kinds(kCount);
    for (int i = 0; i < kCount; ++i)
        kinds[i] = i % 3;
    std::shuffle(kinds.begin(), kinds.end(), rng);
    std::vector<std::unique_ptr<PlainBase>> objects;
    // Interleave unrelated allocations as the engine's objects and transforms do.
    std::vector<std::unique_ptr<char[]>> padding;
    for (int i = 0; i < kCount; ++i) {
        padding.push_back(std::make_unique<char[]>(256));
        if (kinds[i] == 0)
            objects.push_back(std::make_unique<PlainSpin>());
        else if (kinds[i] == 1)
            objects.push_back(std::make_unique<PlainCount>());
        else
            objects.push_back(std::make_unique<PlainFlag>());
    }
    for (auto _ : state) {
        for (auto& o : objects)
            o->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainVirtualLoop10k);

// 10,000 pending calls scheduled by method name, then fired as their time comes.
struct Target : Component {
    int hits = 0;
    void awake() override { expose("hit", [this] { ++hits; }); }
};

std::vector<float> timedCallDelays() {
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> delay(0.0f, 1.0f);
    std::vector<float> delays(kCount);
    for (float& d : delays)
        d = delay(rng);
    return delays;
}

struct TimedCallsFixture {
    TimedCallsFixture() : delays(timedCallDelays()) {
        for (int i = 0; i < 100; ++i)
            targets.push_back(&engine.createObject("t").addComponent<Target>());
    }
    void round() {
        for (int i = 0; i < kCount; ++i)
            targets[i % 100]->invoke("hit", delays[i]);
        // One step past every delay fires them all in due order.
        engine.step(2.0);
    }
    Engine engine;
    std::vector<Target*> targets;
    std::vector<float> delays;
};

// The same calls held as plain records in a binary heap, fired in (due, order) order.
struct PlainHeapFixture {
    struct Item {
        double due;
        uint64_t seq;
        int* target;
    };
    static bool later(const Item& a, const Item& b) { return a.due > b.due || (a.due == b.due && a.seq > b.seq); }
    void round() {
        for (int i = 0; i < kCount; ++i) {
            heap.push_back(Item{now + delays[i], seq++, &hits[i % 100]});
            std::push_heap(heap.begin(), heap.end(), later);
        }
        now += 2.0;
        while (!heap.empty() && heap.front().due <= now) {
            std::pop_heap(heap.begin(), heap.end(), later);
            ++*heap.back().target;
            heap.pop_back();
        }
        benchmark::DoNotOptimize(hits.data());
    }
    std::vector<Item> heap;
    std::vector<int> hits = std::vector<int>(100);
    std::vector<float> delays = timedCallDelays();
    double now = 0;
    uint64_t seq = 0;
};

void BM_TimedCallsByName10k(benchmark::State& state) {
    TimedCallsFixture fixture;
    for (auto _ : state)
        fixture.round();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TimedCallsByName10k);

void BM_HeapOfPlainStructs10k(benchmark::State& state) {
    PlainHeapFixture fixture;
    for (auto _ : state)
        fixture.round();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_HeapOfPlainStructs10k);

void BM_TimedCallsRatio(benchmark::State& state) {
    TimedCallsFixture ours;
    PlainHeapFixture peer;
    bench::interleavedRatio(state, [&] { ours.round(); }, [&] { peer.round(); });
}
BENCHMARK(BM_TimedCallsRatio);

void BM_PriorityQueueOfFunctions10k(benchmark::State& state) {
    struct Item {
        double due;
        uint64_t seq;
        std::function<void()> fn;
    };
    auto later = [](const Item& a, const Item& b) { return a.due > b.due || (a.due == b.due && a.seq > b.seq); };
    std::priority_queue<Item, std::vector<Item>, decltype(later)> queue(later);
    std::vector<int> hits(100);
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> delay(0.0f, 1.0f);
    std::vector<float> delays(kCount);
    for (float& d : delays)
        d = delay(rng);
    double now = 0;
    uint64_t seq = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            int* h = &hits[i % 100];
            queue.push(Item{now + delays[i], seq++, [h] { ++*h; }});
        }
        now += 2.0;
        while (!queue.empty() && queue.top().due <= now) {
            queue.top().fn();
            queue.pop();
        }
    }
    benchmark::DoNotOptimize(hits.data());
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PriorityQueueOfFunctions10k);

} // namespace
