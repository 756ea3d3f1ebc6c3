#include "data/mission.h"

#include "data/record_fields.h"
#include "platform/engine/log.h"

namespace vexo {

Converted<Mission> Mission::fromMap(const VexoMap* mission) {
    Mission built;
    if (!mission) {
        Debug::log("Mission :: constructor : Mission map is null");
        return built;
    }
    RecordFields fields(*mission);
    fields.text("MissionBriefings", built.missionBriefings)
        .integer("MissionBonusPoints", built.missionBonusPoints, 0)
        .integer("isTimeDependent", built.isTimeDependent, 0)
        .integer("totalEnemies", built.totalEnemies, 0)
        .integer("missionMode", built.missionMode, 0)
        .decimal("fpsY", built.fpsY, 3.0)
        .decimal("timeForWaveGeneration", built.timeForWaveGeneration, 60.0)
        .decimal("timeDecreasingFactor", built.timeDecreasingFactor, 10.0)
        .position(built.playerPos);
    if (fields.failed())
        return fields.error();
    ListRef stages = mission->GetIList("Stages");
    built.stages.reserve(stages.size());
    for (size_t i = 0; i < stages.size(); ++i) {
        Converted<Stage> stage = Stage::fromMap(stages.mapAt(i));
        if (!stage)
            return ConversionError{"stage " + std::to_string(i + 1) + ": " + stage.error()};
        built.stages.push_back(std::move(stage).value());
    }
    return built;
}

} // namespace vexo
