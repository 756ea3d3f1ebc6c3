/*
 * Compares two preference values by kind first, so the integer 1 and the float 1.0 differ.
 */
#include "platform/prefs/pref_value.h"

#include <bit>

namespace vexo {

bool samePrefValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index())
        return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace vexo
