#pragma once
// One mission of the authored level table with its levels in order.
#include <cstdint>
#include <string>
#include <vector>

#include "data/level_from_inspector.h"

namespace vexo {

class VexoMap;

struct MissionsFromInspector {
    std::string missionNumber;
    std::string missionBriefings;
    int32_t missionBonusPoints = 0;
    // Index 0 is level 1.
    std::vector<LevelFromInspector> levels;

    MissionsFromInspector() = default;
    // The values are authored, never read from a map: this leaves every field empty.
    explicit MissionsFromInspector(const VexoMap&) {}

    // Level `lvlId` (from 1); nullptr outside 1..count. Valid while `levels` is unchanged.
    const LevelFromInspector* GetLevelFromInspector(int lvlId) const;
};

} // namespace vexo
