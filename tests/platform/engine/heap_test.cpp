#include "platform/engine/heap.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

// A build that links mimalloc must really be served by it: linked but not in charge would
// leave every figure measured against the C library's malloc.
TEST(Heap, TheBuildsAllocatorServesNew) {
#ifdef VEXO_MIMALLOC
    EXPECT_EQ(heapAllocatorName().rfind("mimalloc ", 0), 0u) << heapAllocatorName();
#else
    EXPECT_EQ(heapAllocatorName(), "the C library's malloc");
#endif
}

} // namespace
} // namespace vexo
