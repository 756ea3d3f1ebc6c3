#pragma once
// Every benchmark's context names the allocator that served its heap, since figures of
// code that allocates depend on it.
#include <benchmark/benchmark.h>

#include "platform/engine/heap.h"

namespace vexo::bench {
inline const bool kHeapInContext = (benchmark::AddCustomContext("heap", heapAllocatorName()), true);
} // namespace vexo::bench
