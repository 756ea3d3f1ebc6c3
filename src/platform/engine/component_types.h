#pragma once
// Component look-up by type without a dynamic_cast per call. Every component carries the
// slot of the class it was made as; whether that class is a given type, and where that
// base sits inside it, is learnt once per pair of types with one dynamic_cast and read
// from a table ever after. One table per engine, so engines on different threads share
// nothing.
#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/type_slot.h"

namespace vexo {

class ComponentTypes {
public:
    // `c` as a T, or nullptr when its class is not one.
    template <class T>
    T* cast(const Component& c) {
        auto* self = const_cast<Component*>(&c);
        const int32_t offset = offsetOf(detail::typeSlot<T>(), *self, &probe<T>);
        if (offset == kNotA)
            return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(self);
        else // an interface beside Component: its base sits `offset` bytes in
            return reinterpret_cast<T*>(reinterpret_cast<char*>(self) + offset);
    }
    template <class T>
    bool is(const Component& c) {
        return offsetOf(detail::typeSlot<T>(), const_cast<Component&>(c), &probe<T>) != kNotA;
    }

private:
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNotA = INT32_MIN + 1;
    using Probe = int32_t (*)(Component&);

    template <class T>
    static int32_t probe(Component& c) {
        T* t = dynamic_cast<T*>(&c);
        return t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(&c)) : kNotA;
    }
    int32_t offsetOf(size_t query, Component& c, Probe probe) {
        const size_t cls = c.classSlot();
        if (query < m_offsets.size() && cls < m_offsets[query].size()) {
            const int32_t known = m_offsets[query][cls];
            if (known != kUnknown)
                return known;
        }
        return learn(query, c, probe);
    }
    int32_t learn(size_t query, Component& c, Probe probe);

    std::vector<std::vector<int32_t>> m_offsets; // [queried type][component class]
};

} // namespace vexo
