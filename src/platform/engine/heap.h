#pragma once
// Which allocator serves the program's heap. Release builds link mimalloc in place of the C
// library's malloc: the game builds its documents, records and scenes out of many small
// objects, and mimalloc hands them out and takes them back in a fraction of the time.
// Sanitizer builds keep the C library's, which the sanitizers replace with their own.
#include <string>

namespace vexo {

// "mimalloc 2.0.9", say, when mimalloc really serves `new`; otherwise "the C library's malloc".
std::string heapAllocatorName();

} // namespace vexo
