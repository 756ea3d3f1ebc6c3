#pragma once
// The value kinds a preference can hold, shared by the cache and the SQLite store.
#include <cstdint>
#include <string>
#include <variant>

namespace vexo {

// Written to the store's type column: the numbers must never change.
enum class PrefKind : int32_t { Int = 1, Float = 2, String = 3 };

// std::monostate is a key deleted in the cache whose deletion the store has not seen yet.
using PrefValue = std::variant<std::monostate, int32_t, float, std::string>;

// Floats compare by bit pattern, so -0 replaces +0 and a NaN equals itself.
bool samePrefValue(const PrefValue& a, const PrefValue& b);

} // namespace vexo
