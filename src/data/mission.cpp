/*
 * Builds a mission from its map: the plain fields in one chained read, then the stages in array
 * order. Any failure discards the partly built mission and returns only the error.
 */
#include "data/mission.h"

#include <array>
#include <string>
#include <string_view>

#include "data/record_fields.h"
#include "platform/base/log.h"

namespace vexo {

namespace {
// The keys of a mission object, in the order the file holds them.
enum Key : size_t {
    MissionBriefings, MissionBonusPoints, IsTimeDependent, TotalEnemies, MissionMode, FpsY, TimeForWaveGeneration,
    TimeDecreasingFactor, PlayerPosX, PlayerPosY, PlayerPosZ, Stages, KeyCount
};
// Each text must stand at its Key's position, since the reads below name fields by Key alone.
constexpr std::array<std::string_view, KeyCount> kKeys = {"MissionBriefings", "MissionBonusPoints", "isTimeDependent",
    "totalEnemies", "missionMode", "fpsY", "timeForWaveGeneration", "timeDecreasingFactor", "playerPosX", "playerPosY",
    "playerPosZ", "Stages"};
} // namespace

Converted<Mission> Mission::fromMap(const VexoMap* mission) {
    Mission built;
    if (!mission) {
        Debug::log("Mission :: constructor : Mission map is null");
        return built;
    }
    RecordFields fields(*mission, kKeys);
    fields.text(MissionBriefings, built.missionBriefings)
        .integer(MissionBonusPoints, built.missionBonusPoints, 0)
        .integer(IsTimeDependent, built.isTimeDependent, 0)
        .integer(TotalEnemies, built.totalEnemies, 0)
        .integer(MissionMode, built.missionMode, 0)
        .decimal(FpsY, built.fpsY, 3.0)
        .decimal(TimeForWaveGeneration, built.timeForWaveGeneration, 60.0)
        .decimal(TimeDecreasingFactor, built.timeDecreasingFactor, 10.0)
        .position(PlayerPosX, PlayerPosY, PlayerPosZ, built.playerPos);
    // One check covers the whole chain above, and it comes before any stage is read.
    if (fields.failed())
        return fields.error();
    MapsView stages = fields.maps(Stages);
    built.stages.reserve(stages.size());
    for (size_t i = 0; i < stages.size(); ++i) {
        // The slot is added before reading, so an element that is not an object still takes its
        // place and later stages keep their numbers. The error counts from 1: a failure at i = 1
        // reads "stage 2: ...".
        if (ReadStatus stage = Stage::readInto(stages.at(i), built.stages.emplace_back()); !stage)
            return ConversionError{"stage " + std::to_string(i + 1) + ": " + stage.error()};
    }
    return built;
}

} // namespace vexo
