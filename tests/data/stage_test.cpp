#include "data/stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/vexo_map.h"
#include "platform/base/log.h"

namespace vexo {
namespace {

using Lines = std::vector<std::string>;

// The map dies when this function returns, so the result must own its data and keep no pointer or
// view into the map.
Converted<Stage> stageFrom(const std::string& json) {
    VexoMap map = VexoMap::fromJsonText(json);
    return Stage::fromMap(&map);
}

Stage readStage(const std::string& json) {
    Converted<Stage> stage = stageFrom(json);
    // error() is read only when ok() is false. A failed conversion is reported with its JSON and
    // gives a default Stage, so the calling test can go on to its other checks.
    EXPECT_TRUE(stage.ok()) << json << ": " << (stage.ok() ? "" : stage.error());
    return stage.ok() ? std::move(stage).value() : Stage();
}

TEST(MissionStageRecord, AnEmptyObjectKeepsTheInitialValues) {
    Log log;
    Stage stage = readStage("{}");
    // An absent number stays at 0; the fallbacks, such as 60 for this field, apply only to a key
    // that is present with null.
    EXPECT_EQ(stage.stageTime, 0.0f);
    EXPECT_EQ(stage.bonus, 0);
    EXPECT_EQ(stage.fpsY, 0.0f);
    EXPECT_EQ(stage.buyPrice, 0);
    EXPECT_TRUE(stage.bonusList.empty());
    EXPECT_TRUE(stage.tasks.empty());
    EXPECT_TRUE(stage.levelFailedStrings.empty());
    EXPECT_FALSE(stage.levelOrganiserMeta);
    EXPECT_TRUE(log.takeLines().empty());
}

// Null is not the same as absent: bonus is 0 without its key and 100 when the key holds null.
TEST(MissionStageRecord, NullKeysTakeTheirFallbacks) {
    Stage stage = readStage(R"({"stageBriefings": null, "stage": null, "fpsY": null, "rotationX": null,
        "stageTime": null, "saveMeTime": null, "timeForWaveGeneration": null, "timeDecreasingFactor": null,
        "totalEnemies": null, "bonus": null, "bonusCoins": null, "buyPrice": null, "saveMeCost": null,
        "playerPosX": null, "playerPosY": null, "playerPosZ": null})");
    EXPECT_EQ(stage.stageBriefings, "");
    EXPECT_EQ(stage.stageMode, 0);
    EXPECT_EQ(stage.fpsY, 3.0f);
    EXPECT_EQ(stage.rotationX, 0.0f);
    EXPECT_EQ(stage.stageTime, 60.0f);
    EXPECT_EQ(stage.saveMeTime, 5.0f);
    EXPECT_EQ(stage.timeForWaveGeneration, 60.0f);
    EXPECT_EQ(stage.timeDecreasingFactor, 10.0f);
    EXPECT_EQ(stage.totalEnemies, 0);
    EXPECT_EQ(stage.bonus, 100);
    EXPECT_EQ(stage.bonusCoins, 1);
    EXPECT_EQ(stage.buyPrice, 10);
    EXPECT_EQ(stage.saveMeCost, 2);
    EXPECT_EQ(stage.playerPos, Vec3());
}

TEST(MissionStageRecord, ScalarFields) {
    // An integer, a decimal and a number written as text must all give the same float.
    for (const char* time : {"90", "90.0", "\"90\""})
        EXPECT_EQ(readStage(std::string(R"({"stageTime": )") + time + "}").stageTime, 90.0f) << time;

    Stage stage = readStage(R"({"stageBriefings": "Clear the docks", "stage": 3, "stageMode": 4, "fpsY": 2.5,
        "rotationX": -12.5, "saveMeTime": 8, "timeForWaveGeneration": 45, "timeDecreasingFactor": 2.5,
        "totalEnemies": 24, "bonus": 350, "bonusCoins": 6, "buyPrice": 40, "saveMeCost": 3,
        "playerPosX": 1.5, "playerPosY": 0, "playerPosZ": -4.25})");
    EXPECT_EQ(stage.stageBriefings, "Clear the docks");
    // The field is filled from the key "stage", not from "stageMode", so with both present the
    // result is 3 and not 4.
    EXPECT_EQ(stage.stageMode, 3);
    EXPECT_EQ(stage.fpsY, 2.5f);
    EXPECT_EQ(stage.rotationX, -12.5f);
    EXPECT_EQ(stage.saveMeTime, 8.0f);
    EXPECT_EQ(stage.timeForWaveGeneration, 45.0f);
    EXPECT_EQ(stage.timeDecreasingFactor, 2.5f);
    EXPECT_EQ(stage.totalEnemies, 24);
    EXPECT_EQ(stage.bonus, 350);
    EXPECT_EQ(stage.bonusCoins, 6);
    EXPECT_EQ(stage.buyPrice, 40);
    EXPECT_EQ(stage.saveMeCost, 3);
    EXPECT_EQ(stage.playerPos, Vec3(1.5f, 0.0f, -4.25f));

    // Without "playerPosZ" the position keeps its initial value whole; the 1 and the 2 are not
    // written on their own.
    EXPECT_EQ(readStage(R"({"playerPosX": 1, "playerPosY": 2})").playerPos, Vec3());
    // A text field takes a number as its text.
    EXPECT_EQ(readStage(R"({"stageBriefings": 12})").stageBriefings, "12");
}

// The bonus member is raw JSON placed after the "Bonus" key, so a case can use any JSON type.
struct BonusCase {
    const char* bonus;
    std::vector<int32_t> expected;
    bool logged;
};

TEST(MissionStageRecord, BonusKeysAppendInGoldCashXpOrder) {
    // Values are appended as gold, cash, xp whatever their order in the JSON, and an absent key
    // leaves no gap: {"cash": 50, "xp": 10} gives {50, 10}, with cash at index 0. A null or
    // unreadable value adds 0. An object with none of the three keys still logs but adds nothing,
    // and a value that is not an object does neither.
    const BonusCase cases[] = {
        {R"({"cash": 50, "xp": 10})", {50, 10}, true},
        {R"({"xp": 10, "cash": 50, "gold": 5})", {5, 50, 10}, true},
        {R"({"gold": null, "cash": "x"})", {0, 0}, true},
        {R"({"coins": 3})", {}, true},
        {R"(7)", {}, false},
        {R"([{"cash": 1}])", {}, false},
    };
    for (const BonusCase& c : cases) {
        Log log;
        Stage stage = readStage(std::string(R"({"Bonus": )") + c.bonus + "}");
        EXPECT_EQ(stage.bonusList, c.expected) << c.bonus;
        Lines lines = log.takeLines();
        // Only the last line is compared, because a value such as "x" may log its own conversion
        // line first.
        bool logged = !lines.empty() && lines.back() == "vexo :: bonus exist";
        EXPECT_EQ(logged, c.logged) << c.bonus;
    }
}

// The strings member is raw JSON, and logged is the complete log expected for it.
struct FailedTextCase {
    const char* strings;
    std::vector<std::string> expected;
    Lines logged;
};

TEST(MissionStageRecord, FailedTextsComeFromObjectsWithFailedText) {
    // The logged count is the length of the list, not the number of texts kept: four elements with
    // two usable texts log 4. An empty list logs nothing, while a value that is no list logs 0.
    // The number 5 is kept as the text "5".
    const FailedTextCase cases[] = {
        {R"([{"failedText": "Try again"}, {"other": 1}])", {"Try again"}, {"vexo ::  levelFailedString 2"}},
        {R"([])", {}, {}},
        {R"(["loose", {"failedText": 5}, null, {"failedText": "Too slow"}])", {"5", "Too slow"},
            {"vexo ::  levelFailedString 4"}},
        {R"("not a list")", {}, {"vexo ::  levelFailedString 0"}},
    };
    for (const FailedTextCase& c : cases) {
        Log log;
        Stage stage = readStage(std::string(R"({"LevelFailedStrings": )") + c.strings + "}");
        EXPECT_EQ(stage.levelFailedStrings, c.expected) << c.strings;
        EXPECT_EQ(log.takeLines(), c.logged) << c.strings;
    }
}

TEST(MissionStageRecord, PlayerMetaIsOnlyLogged) {
    // A missing or null index counts as 1, and a value that is not an object logs nothing.
    const std::pair<const char*, Lines> cases[] = {
        {R"({"index": 4})", {" a iss 4"}},
        {R"({})", {" a iss 1"}},
        {R"({"index": null})", {" a iss 1"}},
        {R"(2)", {}},
    };
    for (const auto& [meta, lines] : cases) {
        Log log;
        readStage(std::string(R"({"PlayerMeta": )") + meta + "}");
        EXPECT_EQ(log.takeLines(), lines) << meta;
    }
}

TEST(MissionStageRecord, TasksAndOrganiser) {
    Log log;
    Stage stage = readStage(R"({"Tasks": [{"name": "Kill", "type": 1, "count": 10}, 5],
        "levelOrganiserMeta": {"totalEnemies": 10, "soldierEnemies": {"enemiesCount": 10}}})");
    // The 5 in the list is no object but still yields a task with its initial values, so the list
    // keeps its length and positions; the null-map line in the log comes from that element.
    ASSERT_EQ(stage.tasks.size(), 2u);
    EXPECT_EQ(stage.tasks[0].name, "Kill");
    EXPECT_EQ(stage.tasks[0].count, 10);
    EXPECT_EQ(stage.tasks[1].type, 0);
    ASSERT_TRUE(stage.levelOrganiserMeta);
    EXPECT_EQ(stage.levelOrganiserMeta->totalEnemies, 10);
    ASSERT_TRUE(stage.levelOrganiserMeta->soldiersMeta);
    // This also empties the log, so the check at the end of the test sees only the second stage's
    // lines.
    EXPECT_EQ(log.takeLines(), Lines{"Mission :: Stage :: tasks :: constructor : enemy map is null"});

    Stage numberOrganiser = readStage(R"({"levelOrganiserMeta": 3, "Tasks": "none"})");
    // An organiser that is not an object still creates the record, just without soldiersMeta.
    // Tasks given as text leave the list empty and log nothing.
    ASSERT_TRUE(numberOrganiser.levelOrganiserMeta);
    EXPECT_FALSE(numberOrganiser.levelOrganiserMeta->soldiersMeta);
    EXPECT_TRUE(numberOrganiser.tasks.empty());
    EXPECT_EQ(log.takeLines(),
        Lines{"Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null"});
}

TEST(MissionStageRecord, LogLinesFollowTheReadOrder) {
    Log log;
    // The JSON order is deliberately unlike the expected log: "PlayerMeta" is written last but
    // logs first, and "levelOrganiserMeta" is written first but logs last. The two integers that
    // do not convert each log a line without failing the stage.
    readStage(R"({"levelOrganiserMeta": {"soldierEnemies": {"waveGenerationCount": [{"count": 2}]}},
        "Tasks": [7], "Bonus": {"cash": 5}, "bonus": "lots", "LevelFailedStrings": [{"failedText": "x"}],
        "totalEnemies": "many", "PlayerMeta": {"index": 2}})");
    EXPECT_EQ(log.takeLines(), (Lines{
                                   " a iss 2",
                                   "Exception while converting to int: text \"many\" is not a decimal integer",
                                   "Exception while converting to int: text \"lots\" is not a decimal integer",
                                   "vexo ::  levelFailedString 1",
                                   "vexo :: bonus exist",
                                   "Mission :: Stage :: tasks :: constructor : enemy map is null",
                                   "waveGenerationCountIList 1",
                               }));
}

// A stage as the file writes it, and the same keys in the reverse order: the same record and
// the same log lines, in the reader's order.
TEST(MissionStageRecord, KeysInAnyOrderGiveTheSameStageAndLog) {
    const char* entries[] = {
        R"("stageBriefings": "Mangrove Landing")", R"("stage": 1)", R"("playerPosX": -0.75)", R"("playerPosY": 0.0)",
        R"("playerPosZ": -2.0)", R"("fpsY": 3.0)", R"("rotationX": 12.5)", R"("stageTime": 96)",
        R"("saveMeTime": 5)", R"("timeForWaveGeneration": 58.5)", R"("timeDecreasingFactor": 9.8)",
        R"("totalEnemies": 2)", R"("bonus": 125)", R"("bonusCoins": 1)", R"("buyPrice": 10)", R"("saveMeCost": 2)",
        R"("Bonus": {"xp": 28, "cash": 125, "gold": 1})", R"("PlayerMeta": {"index": 3})",
        R"("Tasks": [{"objectives": "Defeat 2 enemies", "count": 2, "name": "Eliminator", "type": 1}])",
        R"("LevelFailedStrings": [{"failedText": "Too slow!"}])",
        R"("levelOrganiserMeta": {"soldierEnemies": {"initialMeta": [{"speed": 1.69, "id": "1_1_1"}],
            "initialCount": 1, "enemiesCount": 2}, "totalEnemies": 2, "shouldReadMeta": true})",
    };
    // The organiser is read last, so the lines of its nested enemy record close the log.
    const Lines expectedLog = {" a iss 3", "vexo ::  levelFailedString 1", "vexo :: bonus exist", "EnemyModelMeta",
        "id", "damage", ":: Float value speed 1.69"};
    // Only the top-level entries are reversed; the order inside nested objects stays as written in
    // both passes.
    for (bool reversed : {false, true}) {
        std::string json = "{";
        for (size_t i = 0; i < std::size(entries); ++i) {
            json += i ? ", " : "";
            // Counts from the back in the reversed pass: i = 0 takes the last entry and the final
            // i takes entry 0.
            json += entries[reversed ? std::size(entries) - 1 - i : i];
        }
        json += "}";
        // Each pass has its own Log, so the second pass cannot see lines of the first.
        Log log;
        Stage stage = readStage(json);
        SCOPED_TRACE(reversed ? "reversed" : "file order");
        EXPECT_EQ(stage.stageBriefings, "Mangrove Landing");
        EXPECT_EQ(stage.stageMode, 1);
        EXPECT_EQ(stage.playerPos, Vec3(-0.75f, 0.0f, -2.0f));
        EXPECT_EQ(stage.fpsY, 3.0f);
        EXPECT_EQ(stage.rotationX, 12.5f);
        EXPECT_EQ(stage.stageTime, 96.0f);
        EXPECT_EQ(stage.saveMeTime, 5.0f);
        EXPECT_EQ(stage.timeForWaveGeneration, 58.5f);
        // Exact comparison holds only if the value read from 9.8 rounds to the same float as the
        // literal.
        EXPECT_EQ(stage.timeDecreasingFactor, 9.8f);
        EXPECT_EQ(stage.totalEnemies, 2);
        EXPECT_EQ(stage.bonus, 125);
        EXPECT_EQ(stage.bonusCoins, 1);
        EXPECT_EQ(stage.buyPrice, 10);
        EXPECT_EQ(stage.saveMeCost, 2);
        // The JSON lists xp 28, cash 125, gold 1, and the record turns them into gold, cash, xp.
        EXPECT_EQ(stage.bonusList, (std::vector<int32_t>{1, 125, 28}));
        ASSERT_EQ(stage.tasks.size(), 1u);
        EXPECT_EQ(stage.tasks[0].objectives, "Defeat 2 enemies");
        EXPECT_EQ(stage.tasks[0].name, "Eliminator");
        EXPECT_EQ(stage.tasks[0].count, 2);
        EXPECT_EQ(stage.tasks[0].type, 1);
        EXPECT_EQ(stage.levelFailedStrings, std::vector<std::string>{"Too slow!"});
        ASSERT_TRUE(stage.levelOrganiserMeta);
        EXPECT_TRUE(stage.levelOrganiserMeta->shouldReadMeta);
        EXPECT_EQ(stage.levelOrganiserMeta->totalEnemies, 2);
        ASSERT_TRUE(stage.levelOrganiserMeta->soldiersMeta);
        EXPECT_EQ(stage.levelOrganiserMeta->soldiersMeta->enemiesCount, 2);
        EXPECT_EQ(stage.levelOrganiserMeta->soldiersMeta->initialCount, 1);
        ASSERT_EQ(stage.levelOrganiserMeta->soldiersMeta->initialMeta.size(), 1u);
        EXPECT_EQ(stage.levelOrganiserMeta->soldiersMeta->initialMeta[0].modelMetaId, "1_1_1");
        EXPECT_EQ(log.takeLines(), expectedLog);
    }
}

TEST(MissionStageRecord, AFloatThatDoesNotConvertStopsTheStage) {
    Log log;
    // If reading went on past "fpsY", the unreadable "bonus" and the "Bonus" object would each add
    // a log line. Only the "PlayerMeta" line appears, since that key is read before the failure.
    Converted<Stage> stage = stageFrom(R"({"PlayerMeta": {"index": 3}, "fpsY": "high", "bonus": "x",
        "Bonus": {"cash": 1}})");
    ASSERT_FALSE(stage.ok());
    EXPECT_EQ(stage.error(), "\"fpsY\": text \"high\" is not a decimal number");
    EXPECT_EQ(log.takeLines(), Lines{" a iss 3"});

    // The error names the axis that failed, not the position as a whole.
    EXPECT_EQ(stageFrom(R"({"playerPosX": 0, "playerPosY": "up", "playerPosZ": 0})").error(),
        "\"playerPosY\": text \"up\" is not a decimal number");
    // As text, 1e39 is a readable number, but the largest 32-bit float is about 3.4e38, so it
    // fails on range and not on syntax.
    EXPECT_EQ(stageFrom(R"({"stageTime": "1e39"})").error(),
        "\"stageTime\": value 1e+39 is outside the 32-bit float range");
    // Written as a number it is the number that does not fit, not the whole document.
    EXPECT_EQ(stageFrom(R"({"stageBriefings": "x", "stageTime": 1e38})").error(),
        "\"stageTime\": number 1e38 is outside the 32-bit integer range");
    // A failure inside the nested organiser fails the whole stage.
    EXPECT_FALSE(stageFrom(R"({"levelOrganiserMeta": {"shouldReadMeta": "perhaps"}})").ok());
}

TEST(MissionStageRecord, MissingMapLogsAndGivesTheEmptyStage) {
    Log log;
    // A null map is not an error: the result is ok, holds a Stage with its initial values, and
    // leaves one log line behind.
    Converted<Stage> stage = Stage::fromMap(nullptr);
    ASSERT_TRUE(stage.ok());
    EXPECT_EQ(stage.value().stageTime, 0.0f);
    EXPECT_EQ(log.takeLines(), Lines{"stage :: constructor : Mission map is null"});
}

} // namespace
} // namespace vexo
