#pragma once
// Counts the heap allocations made on each thread, by replacing the global operator new.
// A replacement may be defined once per program: include this from one file of a
// benchmark program only.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace vexo::bench {
// Heap allocations made on the calling thread so far.
inline thread_local size_t t_allocations = 0;
} // namespace vexo::bench

// The replacements pair malloc with free; GCC, seeing both inlined at a call site of new
// and delete, takes them for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++vexo::bench::t_allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
