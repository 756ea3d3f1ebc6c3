#pragma once
// Runs ours and a peer one after the other in every iteration, so both see the same
// machine state, and reports the counter "ratio": ours' time over the peer's.
#include <benchmark/benchmark.h>

#include <chrono>

namespace vexo::bench {

template <class Ours, class Peer>
void interleavedRatio(benchmark::State& state, Ours&& ours, Peer&& peer) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        peer();
        oursTime += t1 - t0;
        peerTime += Clock::now() - t1;
    }
    state.counters["ratio"] = static_cast<double>(oursTime.count()) / static_cast<double>(peerTime.count());
}

} // namespace vexo::bench
