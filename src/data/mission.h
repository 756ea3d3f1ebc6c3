#pragma once
// One mission of the missions file with all its stages.
#include <cstdint>
#include <string>
#include <vector>

#include "data/conversion.h"
#include "data/stage.h"
#include "platform/base/math.h"

namespace vexo {

class VexoMap;

struct Mission {
    std::string missionBriefings;
    int32_t missionBonusPoints = 0;
    int32_t isTimeDependent = 0;
    int32_t totalEnemies = 0;
    Vec3 playerPos;
    float fpsY = 0.0f;
    int32_t missionMode = 0;
    float timeForWaveGeneration = 0.0f;
    float timeDecreasingFactor = 0.0f;
    // In the order of "Stages"; elements that are not objects give empty stages.
    std::vector<Stage> stages;

    // A missing map logs and gives the empty mission. A stage that fails to read stops the
    // mission with that stage's error.
    static Converted<Mission> fromMap(const VexoMap* mission);
};

} // namespace vexo
