#include "platform/engine/heap.h"

#include <memory>

#ifdef VEXO_MIMALLOC
#include <mimalloc.h>
#endif

namespace vexo {

std::string heapAllocatorName() {
#ifdef VEXO_MIMALLOC
    // Being linked does not prove it serves the heap; a fresh `new` tells.
    const auto probe = std::make_unique<char[]>(64);
    if (mi_is_in_heap_region(probe.get())) {
        const int version = mi_version();
        return "mimalloc " + std::to_string(version / 100) + "." + std::to_string(version / 10 % 10) + "." +
            std::to_string(version % 10);
    }
#endif
    return "the C library's malloc";
}

} // namespace vexo
