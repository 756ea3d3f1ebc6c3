#pragma once
// One segment of the prize wheel: the prize number it reports, its chance in percent and
// the pointer angle (degrees about the view axis, counter-clockwise from up) that points
// at it.
#include <cstdint>

namespace vexo {

struct BonusItem {
    int32_t ID = 0;
    float ProbabilityPercent = 0.0f;
    float Angle = 0.0f;

    float Percent() const { return ProbabilityPercent / 100.0f; }
    bool operator<(const BonusItem& other) const { return Percent() < other.Percent(); }
};

} // namespace vexo
