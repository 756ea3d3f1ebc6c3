#pragma once
// One level of the authored level table: what level selection, scoring and the level
// complete screen show and pay for it.
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

class VexoMap;

struct LevelFromInspector {
    std::string lvlNumber;
    std::string lvlBriefings;
    int32_t lvlMode = 0;
    float lvlTime = 0.0f;
    float saveMeTime = 0.0f;
    int32_t saveMeCost = 0;
    // Cash, coins, experience.
    std::vector<int32_t> bonusList;
    std::vector<std::string> lvlFailedStrings;

    LevelFromInspector() = default;
    // The values are authored, never read from a map: this leaves every field empty.
    explicit LevelFromInspector(const VexoMap&) {}
};

} // namespace vexo
