#pragma once
// Whole-number sums that stop at the 32-bit limits rather than wrap. Counters and balances
// come from the store, which may hold any value: a wrapped sum would turn a count negative,
// and in C++ it is undefined besides.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace vexo {

constexpr int32_t saturate32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t saturatingAdd(int32_t a, int32_t b) { return saturate32(int64_t{a} + b); }

} // namespace vexo
