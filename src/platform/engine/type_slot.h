#pragma once
// A small number for each type that asks, the same in every engine: an index, not state.
#include <cstddef>

namespace vexo::detail {

size_t nextTypeSlot();
template <class T>
size_t typeSlot() {
    static const size_t slot = nextTypeSlot();
    return slot;
}

} // namespace vexo::detail
