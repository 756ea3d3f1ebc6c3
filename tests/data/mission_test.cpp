/*
 * Turns short JSON texts into Mission records by way of VexoMap and checks the fields, the stages,
 * the values used for absent or null keys, and the error text. Tests that check log lines create a
 * Log first, which collects what the record builders write without being handed to them.
 */
#include "data/mission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/vexo_map.h"
#include "platform/base/log.h"

namespace vexo {
namespace {

using Lines = std::vector<std::string>;

Converted<Mission> missionFrom(const std::string& json) {
    // The map dies when this function returns, while callers go on using the result, so a mission
    // must not keep pointers into it.
    VexoMap map = VexoMap::fromJsonText(json);
    return Mission::fromMap(&map);
}

TEST(MissionRecord, ReadsItsFieldsAndStages) {
    Log log;
    Converted<Mission> mission = missionFrom(R"({"MissionBriefings": "Harbour raid", "MissionBonusPoints": 500,
        "isTimeDependent": 1, "totalEnemies": 240, "missionMode": 2, "fpsY": 2.75, "timeForWaveGeneration": 40,
        "timeDecreasingFactor": 1.5, "playerPosX": 3, "playerPosY": 0.5, "playerPosZ": -2,
        "Stages": [{"stageBriefings": "Docks"}, 4, {"stageBriefings": "Warehouse"}]})");
    ASSERT_TRUE(mission.ok());
    const Mission& m = mission.value();
    EXPECT_EQ(m.missionBriefings, "Harbour raid");
    EXPECT_EQ(m.missionBonusPoints, 500);
    EXPECT_EQ(m.isTimeDependent, 1);
    EXPECT_EQ(m.totalEnemies, 240);
    EXPECT_EQ(m.missionMode, 2);
    // These decimals are exact in binary, so comparing floats with == is sound.
    EXPECT_EQ(m.fpsY, 2.75f);
    EXPECT_EQ(m.timeForWaveGeneration, 40.0f);
    EXPECT_EQ(m.timeDecreasingFactor, 1.5f);
    EXPECT_EQ(m.playerPos, Vec3(3.0f, 0.5f, -2.0f));
    ASSERT_EQ(m.stages.size(), 3u);
    EXPECT_EQ(m.stages[0].stageBriefings, "Docks");
    // The 4 is no object, yet it keeps its place as a default stage, so later stages keep their
    // numbers. It costs one log line.
    EXPECT_EQ(m.stages[1].stageBriefings, "");
    EXPECT_EQ(m.stages[2].stageBriefings, "Warehouse");
    EXPECT_EQ(log.takeLines(), Lines{"stage :: constructor : Mission map is null"});
}

// An absent key and a null are different cases: fpsY becomes 0 when absent and 3 when null.
TEST(MissionRecord, AbsentAndNullKeys) {
    Converted<Mission> absent = missionFrom(R"({"playerPosX": 1, "playerPosY": 2, "Stages": []})");
    ASSERT_TRUE(absent.ok());
    EXPECT_EQ(absent.value().fpsY, 0.0f);
    // All three coordinates are needed. With playerPosZ missing, the given 1 and 2 are dropped as
    // well.
    EXPECT_EQ(absent.value().playerPos, Vec3());
    EXPECT_TRUE(absent.value().stages.empty());

    Converted<Mission> nulls = missionFrom(R"({"MissionBriefings": null, "MissionBonusPoints": null,
        "isTimeDependent": null, "totalEnemies": null, "missionMode": null, "fpsY": null,
        "timeForWaveGeneration": null, "timeDecreasingFactor": null, "Stages": null})");
    ASSERT_TRUE(nulls.ok());
    EXPECT_EQ(nulls.value().missionBriefings, "");
    EXPECT_EQ(nulls.value().missionBonusPoints, 0);
    EXPECT_EQ(nulls.value().fpsY, 3.0f);
    EXPECT_EQ(nulls.value().timeForWaveGeneration, 60.0f);
    EXPECT_EQ(nulls.value().timeDecreasingFactor, 10.0f);
    EXPECT_TRUE(nulls.value().stages.empty());
}

TEST(MissionRecord, AFailingStageStopsTheMission) {
    Log log;
    Converted<Mission> mission = missionFrom(R"({"Stages": [{"Bonus": {"cash": 1}}, {"saveMeTime": "soon"},
        {"Bonus": {"cash": 2}}]})");
    ASSERT_FALSE(mission.ok());
    // Stages are numbered from one in the message, so the second entry is "stage 2".
    EXPECT_EQ(mission.error(), "stage 2: \"saveMeTime\": text \"soon\" is not a decimal number");
    // The third stage is never read.
    EXPECT_EQ(log.takeLines(), Lines{"vexo :: bonus exist"});

    EXPECT_EQ(missionFrom(R"({"fpsY": [1]})").error(),
        "\"fpsY\": cannot convert a list of values to a 64-bit float");
}

// A null map is not a conversion failure: the result is ok, and only the log tells of it.
TEST(MissionRecord, MissingMapLogsAndGivesTheEmptyMission) {
    Log log;
    Converted<Mission> mission = Mission::fromMap(nullptr);
    ASSERT_TRUE(mission.ok());
    EXPECT_TRUE(mission.value().stages.empty());
    EXPECT_EQ(log.takeLines(), Lines{"Mission :: constructor : Mission map is null"});
}

} // namespace
} // namespace vexo
