/*
 * Covers how a JSON text becomes mission and level records, how these are found by number, and how
 * the component that holds them lasts through scene loads. The builders level, mission and table
 * nest their texts, so a case can break one spot and leave the rest sound. The reader has no error
 * result: it returns what came before the first bad entry and logs the reason. Tests therefore
 * keep an Engine around the call and look at both the records and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "data/vexo_game_data_loader.h"
#include "data/vexo_game_data_loader_content.h"
#include "data/vexo_map.h"
#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using ::testing::ElementsAre;

// Builds one valid level as JSON. Overrides are bare members without a leading comma; level(1,
// R"("lvlTime": 0)") gives a text that holds "lvlTime" twice, first 90 and then 0.
std::string level(int number, const std::string& overrides = "") {
    std::string s = R"({"lvlNumber": ")" + std::to_string(number) + R"(", "lvlBriefings": "Level )" +
                    std::to_string(number) +
                    R"(", "lvlMode": 1, "lvlTime": 90, "saveMeTime": 5.5, "saveMeCost": 2, "bonusList": [50, 10, 25], "lvlFailedStrings": ["Again"])";
    // Later keys win in the reader, so an override replaces the value above.
    if (!overrides.empty())
        s += ", " + overrides;
    return s + "}";
}

// Joins finished level texts without checking them, so a case can pass in a broken one. The number
// is written as a text, which is the form the reader asks for.
std::string mission(int number, const std::vector<std::string>& levels) {
    std::string s = R"({"missionNumber": ")" + std::to_string(number) +
                    R"(", "missionBriefings": "M", "missionBonusPoints": 500, "levels": [)";
    for (size_t i = 0; i < levels.size(); ++i)
        s += (i ? ", " : "") + levels[i];
    return s + "]}";
}

// Entries go in as they are, which lets a case use "7" where a mission object belongs.
std::string table(const std::vector<std::string>& missions) {
    std::string s = R"({"missions": [)";
    for (size_t i = 0; i < missions.size(); ++i)
        s += (i ? ", " : "") + missions[i];
    return s + "]}";
}

TEST(LevelTableContent, ReadsEveryFieldOfALevel) {
    Engine engine;
    const auto t = readLevelTable(table({mission(1, {level(1), level(2, R"("lvlTime": 120.5, "lvlMode": 3)")})}));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].missionNumber, "1");
    EXPECT_EQ(t[0].missionBriefings, "M");
    EXPECT_EQ(t[0].missionBonusPoints, 500);
    ASSERT_EQ(t[0].levels.size(), 2u);
    // The reference points into t, so t must stay unchanged while it is in use.
    const LevelFromInspector& l = t[0].levels[0];
    EXPECT_EQ(l.lvlNumber, "1");
    EXPECT_EQ(l.lvlBriefings, "Level 1");
    EXPECT_EQ(l.lvlMode, 1);
    EXPECT_FLOAT_EQ(l.lvlTime, 90.0f);
    EXPECT_FLOAT_EQ(l.saveMeTime, 5.5f);
    EXPECT_EQ(l.saveMeCost, 2);
    EXPECT_THAT(l.bonusList, ElementsAre(50, 10, 25));
    EXPECT_THAT(l.lvlFailedStrings, ElementsAre("Again"));
    EXPECT_FLOAT_EQ(t[0].levels[1].lvlTime, 120.5f);
    EXPECT_EQ(t[0].levels[1].lvlMode, 3);
    EXPECT_TRUE(engine.log().takeLines().empty());
}

TEST(LevelTableContent, ABadEntryEndsTheTableThereAndSaysWhy) {
    // The levelsPerMission list has one count for each mission that was kept, the one that broke
    // off included. An empty line marks the case where only the start of the message is checked.
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> levelsPerMission;
        std::string line;
    };
    const std::string good = mission(1, {level(1), level(2)});
    const std::string stop = "; the table stops before it";
    // What counts is where the entry breaks. A bad third level leaves its mission with the two
    // before it, {2, 2}, and a bad first level leaves a mission with none, {0}. A mission that
    // fails on its own number or on its "levels" is not kept, so only the good one remains, {2}.
    // Checks run in a fixed order and the first failure is the one reported: the level with
    // neither "lvlMode" nor "lvlTime" is logged for "lvlMode".
    const Case cases[] = {
        {"not JSON", "{missions: []", {}, ""},
        {"no missions list", R"({"levels": []})", {}, "levels.json: the file \"missions\" is missing; the table is empty"},
        {"missions not a list", R"({"missions": {}})", {}, "levels.json: the file \"missions\" is not a list; the table is empty"},
        {"root not an object", "[]", {}, "levels.json: the file is not an object; the table is empty"},
        {"mission not an object", table({good, "7"}), {2}, "levels.json: mission entry 2 is not an object" + stop},
        {"mission out of order", table({good, mission(3, {level(1)})}), {2},
         "levels.json: mission entry 2 \"missionNumber\" is \"3\" where 2 was expected" + stop},
        {"too few rewards", table({good, mission(2, {level(1), level(2), level(3, R"("bonusList": [50, 10])")})}), {2, 2},
         "levels.json: mission entry 2 level entry 3 \"bonusList\" needs at least 3 entries" + stop},
        {"reward not a whole number", table({mission(1, {level(1, R"("bonusList": [50, 1.5, 25])")})}), {0},
         "levels.json: mission entry 1 level entry 1 \"bonusList\" holds something other than a whole number of 0 or more" + stop},
        {"negative reward", table({mission(1, {level(1, R"("bonusList": [50, -1, 25])")})}), {0},
         "levels.json: mission entry 1 level entry 1 \"bonusList\" holds something other than a whole number of 0 or more" + stop},
        {"empty briefing", table({mission(1, {level(1), level(2, R"("lvlBriefings": "")")})}), {1},
         "levels.json: mission entry 1 level entry 2 \"lvlBriefings\" is empty" + stop},
        {"missing time", table({mission(1, {R"({"lvlNumber": "1", "lvlBriefings": "x"})"})}), {0},
         "levels.json: mission entry 1 level entry 1 \"lvlMode\" is missing" + stop},
        {"zero time", table({mission(1, {level(1, R"("lvlTime": 0)")})}), {0},
         "levels.json: mission entry 1 level entry 1 \"lvlTime\" is not positive" + stop},
        {"time as text", table({mission(1, {level(1, R"("saveMeTime": "5")")})}), {0},
         "levels.json: mission entry 1 level entry 1 \"saveMeTime\" is not a number" + stop},
        {"negative cost", table({mission(1, {level(1, R"("saveMeCost": -2)")})}), {0},
         "levels.json: mission entry 1 level entry 1 \"saveMeCost\" is below 0" + stop},
        {"level number as a number", table({mission(1, {level(1, R"("lvlNumber": 1)")})}), {0},
         "levels.json: mission entry 1 level entry 1 \"lvlNumber\" is not a text" + stop},
        {"failure text not a text", table({mission(1, {level(1, R"("lvlFailedStrings": ["a", 2])")})}), {0},
         "levels.json: mission entry 1 level entry 1 \"lvlFailedStrings\" holds something other than a text" + stop},
        {"levels not a list", table({good, R"({"missionNumber": "2", "missionBriefings": "M", "missionBonusPoints": 1, "levels": 3})"}),
         {2}, "levels.json: mission entry 2 \"levels\" is not a list" + stop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        const auto t = readLevelTable(c.text);
        std::vector<size_t> counts;
        for (const auto& m : t)
            counts.push_back(m.levels.size());
        EXPECT_EQ(counts, c.levelsPerMission);
        const auto lines = engine.log().takeLines();
        // Guards lines.back() below, which must not be called on an empty list.
        ASSERT_FALSE(lines.empty());
        // The rest of this message comes from the JSON reader's own complaint, so only the prefix
        // is compared.
        if (c.line.empty())
            EXPECT_TRUE(lines.back().starts_with("levels.json: not JSON (")) << lines.back();
        else
            EXPECT_EQ(lines.back(), c.line);
    }
}

TEST(LevelTableContent, TheAuthoredTableHasEveryMissionAndLevelInOrder) {
    Engine engine;
    const std::optional<std::string> text = engine.resources().loadText(kLevelTableAsset);
    // Stops the test before the optional is dereferenced.
    ASSERT_TRUE(text);
    const auto t = readLevelTable(*text);
    EXPECT_TRUE(engine.log().takeLines().empty());
    ASSERT_EQ(t.size(), 3u);
    for (size_t m = 0; m < t.size(); ++m) {
        ASSERT_EQ(static_cast<int>(t[m].levels.size()), GameController::Instance(engine).totalLevels) << m;
        // Starts at the second level, since each one is compared with the level before it.
        for (size_t l = 1; l < t[m].levels.size(); ++l) {
            const auto& before = t[m].levels[l - 1].bonusList;
            const auto& now = t[m].levels[l].bonusList;
            SCOPED_TRACE("mission " + std::to_string(m + 1) + " level " + std::to_string(l + 1));
            // The first and third rewards must rise from level to level, while the second may stay
            // level: 50, 10, 25 may be followed by 60, 10, 30 but not by 60, 10, 25. Reading index
            // 2 relies on the reader's demand for at least three entries.
            EXPECT_GT(now[0], before[0]);
            EXPECT_GE(now[1], before[1]);
            EXPECT_GT(now[2], before[2]);
            EXPECT_FALSE(t[m].levels[l].lvlFailedStrings.empty());
        }
    }
}

TEST(LevelTableLookup, FindsMissionsAndLevelsByNumberFromOne) {
    Engine engine;
    GameObject& object = engine.createObject("Table");
    auto& loader = object.addComponent<VexoGameDataLoaderInspector>();
    // The missions differ in length, so a lookup in the first must find level 3 although the
    // second has one level.
    loader.mission = readLevelTable(table({mission(1, {level(1), level(2), level(3)}), mission(2, {level(1)})}));
    EXPECT_EQ(loader.GetMissionWithIndex(1)->missionNumber, "1");
    EXPECT_EQ(loader.GetMissionWithIndex(2)->missionNumber, "2");
    // Numbers count from 1, so 0 and one past the end both give a null pointer, which callers have
    // to check for.
    for (int outside : {0, -1, 3})
        EXPECT_EQ(loader.GetMissionWithIndex(outside), nullptr) << outside;
    const MissionsFromInspector& first = *loader.GetMissionWithIndex(1);
    EXPECT_EQ(first.GetLevelFromInspector(3)->lvlNumber, "3");
    for (int outside : {0, -2, 4})
        EXPECT_EQ(first.GetLevelFromInspector(outside), nullptr) << outside;
}

TEST(LevelTableLookup, RecordsMadeFromAMapStayEmpty) {
    // The map does hold these keys; the records built from it still take nothing over.
    const VexoMap map = VexoMap::fromJsonText(R"({"lvlNumber": "4", "missionNumber": "2", "lvlBriefings": "x"})");
    const LevelFromInspector level(map);
    EXPECT_TRUE(level.lvlNumber.empty());
    EXPECT_TRUE(level.lvlBriefings.empty());
    EXPECT_TRUE(level.bonusList.empty());
    const MissionsFromInspector mission(map);
    EXPECT_TRUE(mission.missionNumber.empty());
    EXPECT_TRUE(mission.levels.empty());
}

TEST(LevelTableRegistration, TheFirstTableStaysAndALaterCopyRemovesItself) {
    Engine engine;
    // Two blank missions are enough, as the test looks only at which component stays.
    engine.registerScene("WithTable", [](Engine& e) {
        e.createObject("Table").addComponent<VexoGameDataLoaderInspector>().mission.resize(2);
    });
    engine.loadScene("WithTable");
    test::runFrames(engine, 1);
    GameController& hub = GameController::Instance(engine);
    ASSERT_TRUE(hub.vexoGameDataLoader);
    VexoGameDataLoaderInspector* first = hub.vexoGameDataLoader.get();
    EXPECT_TRUE(VexoGameDataLoaderInspector::isCreated(engine));

    engine.loadScene("WithTable");
    // The later copy gets these frames to go away before the objects are counted.
    test::runFrames(engine, 2);
    EXPECT_EQ(hub.vexoGameDataLoader.get(), first);
    EXPECT_EQ(engine.findObjectsOfType<VexoGameDataLoaderInspector>().size(), 1u);
    // The surviving table sits in the persistent scene, which is why loading "WithTable" again
    // does not take it away.
    EXPECT_EQ(first->gameObject().scene(), &engine.persistentScene());
}

} // namespace
} // namespace vexo
