#pragma once
// The conversion of a gun's level values to whole numbers: the nearest integer, an exact
// half going to the even neighbour (2.5 -> 2, 3.5 -> 4), held within 16 bits.
#include <cmath>
#include <cstdint>
#include <limits>

namespace vexo {

inline int16_t toWholeNumber(float value) {
    if (std::isnan(value))
        return 0;
    const double v = value;
    double whole = std::floor(v);
    const double rest = v - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(whole < lo ? lo : whole > hi ? hi : whole);
}

inline bool fitsWholeNumber(float value) {
    return std::isfinite(value) && value >= -32768.5f && value <= 32767.5f;
}

} // namespace vexo
