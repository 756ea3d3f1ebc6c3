/*
 * Runs readMissionsDocument on small texts and on the two built-in files, and checks the missions,
 * parsed document and ad table it leaves in a MissionsDocument, along with its log lines. One
 * document can be passed to several reads, which add to it. A Log has to exist before the read
 * whose lines are compared. The tests of the built-in files check that the counts stored in the
 * data agree with the lists beside them.
 */
#include "data/missions_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/resources.h"

namespace vexo {
namespace {

using Lines = std::vector<std::string>;

// The lines written by one read, with the record builders' own lines left out.
Lines catalogueLines(Log& log) {
    // This empties the log, so a second call returns only what was written in between.
    Lines lines = log.takeLines();
    std::erase_if(lines, [](const std::string& line) {
        return !(line.starts_with(":: ") || line.starts_with(" Ads MAp ") || line.starts_with("#########"));
    });
    return lines;
}

TEST(MissionsDocumentReader, ReadsNumberedMissionsAndTheAdsObject) {
    MissionsDocument document;
    Log log;
    ReadStatus status = readMissionsDocument(R"({"Version": 1, "Ads": {"Home": 1, "Exit": 1},
        "Mission1": {"MissionBriefings": "One"}, "Mission2": {"MissionBriefings": "Two"}})",
        document);
    ASSERT_TRUE(status.ok());
    ASSERT_EQ(document.missionsList.size(), 2u);
    EXPECT_EQ(document.missionsList[0]->missionBriefings, "One");
    EXPECT_EQ(document.missionsList[1]->missionBriefings, "Two");
    EXPECT_EQ(document.allMissions.count(), 4);
    EXPECT_EQ(document.adsParser.Exit(), 1);
    // Compared without the filter, so this also shows that two missions without stages cause no
    // other lines.
    EXPECT_EQ(log.takeLines(), (Lines{":: Missions count 4", ":: Mission No:  0", ":: Mission No:  1",
                                   ":: Mission No:  2", ":: Mission No:  3", " Ads MAp 1"}));
}

TEST(MissionsDocumentReader, GapsAreSkippedAndOnlyMissionKeysCount) {
    MissionsDocument gap;
    Log log;
    // Six keys, so "Mission1" to "Mission6" are looked for. "Mission2" is no object and is passed
    // over, "Mission02" matches none of those names, and "Mission3" moves up to second place.
    ASSERT_TRUE(readMissionsDocument(R"({"Version": 1, "Ads": {}, "Mission1": {"MissionBriefings": "One"},
        "Mission3": {"MissionBriefings": "Three"}, "Mission2": 5, "Mission02": {}})", gap).ok());
    ASSERT_EQ(gap.missionsList.size(), 2u);
    EXPECT_EQ(gap.missionsList[1]->missionBriefings, "Three");

    MissionsDocument onlyMissions;
    ASSERT_TRUE(readMissionsDocument(R"({"Mission1": {}, "Mission2": {}})", onlyMissions).ok());
    EXPECT_EQ(onlyMissions.missionsList.size(), 2u);
    log.takeLines();

    // K counts keys, so a mission numbered past the key count is never reached.
    MissionsDocument tooHigh;
    ASSERT_TRUE(readMissionsDocument(R"({"Mission1": {}, "Mission3": {}})", tooHigh).ok());
    EXPECT_EQ(tooHigh.missionsList.size(), 1u);
}

// A value is converted when its field is read, so a number under an unread key cannot fail the
// read. The second one uses the name of a real stage field, but inside "Notes", where no stage is
// built.
TEST(MissionsDocumentReader, ANumberOutOfRangeUnderAKeyNobodyReadsLeavesTheRestWhole) {
    MissionsDocument document;
    Log log;
    ReadStatus status = readMissionsDocument(R"({"Version": 3, "Unread": 1e38,
        "Mission1": {"MissionBriefings": "One", "Notes": {"stageTime": 1e38}}})", document);
    // The error text is asked for only when the assertion fails, since the streamed part is
    // evaluated only then.
    ASSERT_TRUE(status.ok()) << status.error();
    ASSERT_EQ(document.missionsList.size(), 1u);
    EXPECT_EQ(document.missionsList[0]->missionBriefings, "One");
    EXPECT_EQ(document.allMissions.GetIntValueForKey("Version", 0), 3);
    EXPECT_EQ(catalogueLines(log), (Lines{":: Missions count 3", ":: Mission No:  0", ":: Mission No:  1",
                                          ":: Mission No:  2"}));
}

TEST(MissionsDocumentReader, TextThatIsNoObjectGivesAnEmptyCatalogue) {
    for (const char* text : {"not json", "[1, 2]", ""}) {
        MissionsDocument document;
        Log log;
        // Success does not mean that there are missions; a caller that needs some has to look at
        // the list.
        ASSERT_TRUE(readMissionsDocument(text, document).ok());
        EXPECT_TRUE(document.missionsList.empty());
        EXPECT_EQ(document.allMissions.count(), 0);
        EXPECT_EQ(catalogueLines(log), Lines{":: Missions count 0"}) << text;
        EXPECT_EQ(document.adsParser.GameOver(), 1);
    }
}

// The third text has two rewards, but on the second stage, so no bonus line appears. In the first
// text the line shows cash, 250, although gold is written before it.
TEST(MissionsDocumentReader, BonusLineNeedsTwoRewardsOnTheFirstStage) {
    const std::pair<const char*, Lines> cases[] = {
        {R"({"Mission1": {"Stages": [{"Bonus": {"gold": 3, "cash": 250, "xp": 40}}]}})",
            {":: Missions count 1", ":: Mission No:  0", "######### Bonus list 250"}},
        {R"({"Mission1": {"Stages": [{"Bonus": {"cash": 250}}]}})", {":: Missions count 1", ":: Mission No:  0"}},
        {R"({"Mission1": {"Stages": [{}, {"Bonus": {"gold": 1, "cash": 2}}]}})",
            {":: Missions count 1", ":: Mission No:  0"}},
    };
    for (const auto& [text, lines] : cases) {
        MissionsDocument document;
        Log log;
        ASSERT_TRUE(readMissionsDocument(text, document).ok());
        EXPECT_EQ(catalogueLines(log), lines) << text;
    }
}

TEST(MissionsDocumentReader, AdsThatIsNoObjectChangesNothingSilently) {
    for (const char* text : {R"({"Ads": [1, 2]})", R"({"Ads": 3})", R"({"Ads": null})"}) {
        MissionsDocument document;
        Log log;
        ASSERT_TRUE(readMissionsDocument(text, document).ok());
        // The "Ads" key still counts towards the number of keys, even though its value is not
        // used.
        EXPECT_EQ(catalogueLines(log), (Lines{":: Missions count 1", ":: Mission No:  0"})) << text;
        EXPECT_EQ(document.adsParser.MainMenu(), -1);
        EXPECT_EQ(document.adsParser.Home(), 0);
    }
    Log log;
    MissionsDocument empty;
    // An empty object is still an object, so the line is written. It shows -1, whereas Home starts
    // at 0 in an untouched table.
    readAdsData(VexoMap::fromJsonText(R"({"Ads": {}})"), empty.adsParser);
    EXPECT_EQ(log.takeLines(), Lines{" Ads MAp -1"});
}

TEST(MissionsDocumentReader, LaterReadsAppendMissionsAndOverlayTheTable) {
    MissionsDocument document;
    Log log;
    ASSERT_TRUE(readMissionsDocument(R"({"Mission1": {"MissionBriefings": "A"}, "Ads": {"Exit": 1}})", document).ok());
    // Kept to compare addresses later: a second read must leave the existing mission objects in
    // place, not rebuild them.
    std::shared_ptr<Mission> first = document.missionsList[0];
    ASSERT_TRUE(readMissionsDocument(R"({"Mission1": {"MissionBriefings": "B"}, "Ads": {"Home": 1}})", document).ok());
    ASSERT_EQ(document.missionsList.size(), 2u);
    EXPECT_EQ(document.missionsList[0], first);
    EXPECT_EQ(document.missionsList[1]->missionBriefings, "B");
    // The document holds the latest text only, so "Mission1" means "B" here while the list still
    // has both missions.
    EXPECT_EQ(document.allMissions["Mission1"]->GetStringValueForKey("MissionBriefings", "").value(), "B");
    // The second "Ads" names only Home, so the Exit value from the first read survives.
    EXPECT_EQ(document.adsParser.Exit(), 1);
    EXPECT_EQ(document.adsParser.Home(), 1);
}

TEST(MissionsDocumentReader, AFieldThatDoesNotConvertStopsTheReading) {
    MissionsDocument document;
    Log log;
    ReadStatus status = readMissionsDocument(R"({"Ads": {"Home": 1}, "Mission1": {"MissionBriefings": "Good"},
        "Mission2": {"Stages": [{"stageTime": "soon"}]}, "Mission3": {"MissionBriefings": "Never"}})",
        document);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), "Mission2: stage 1: \"stageTime\": text \"soon\" is not a decimal number");
    ASSERT_EQ(document.missionsList.size(), 1u);
    EXPECT_EQ(document.missionsList[0]->missionBriefings, "Good");
    EXPECT_EQ(document.allMissions.count(), 4);
    // Ads are read after the missions, so the failure in "Mission2" leaves Home at its starting
    // value.
    EXPECT_EQ(document.adsParser.Home(), 0);
    // The number line is written just before its mission is tried: number 1 belongs to the failing
    // "Mission2", and numbers 2 and 3 never appear.
    EXPECT_EQ(catalogueLines(log), (Lines{":: Missions count 4", ":: Mission No:  0", ":: Mission No:  1"}));
}

// The two built-in copies: "MissionsMeta/MissionsDownloaded" is the one a fetched copy is
// compared with, so it carries the higher version.
class BuiltInMissionsFile : public ::testing::TestWithParam<std::pair<const char*, double>> {};

TEST_P(BuiltInMissionsFile, ReadsCompletelyWithoutConversionFailures) {
    const auto& [asset, version] = GetParam();
    std::optional<std::string> text = Resources(VEXO_RESOURCES_DIR).loadText(asset);
    ASSERT_TRUE(text) << asset;
    MissionsDocument document;
    Log log;
    ASSERT_TRUE(readMissionsDocument(*text, document).ok());
    Lines lines = log.takeLines();
    // Conversion trouble and null maps show up in the log even when the read succeeds, so the
    // lines are searched as well as the status.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const std::string& line) { return line.starts_with("Exception") || line.find("null") != std::string::npos; }),
        0);
    EXPECT_EQ(document.allMissions.GetDoubleValueForKey("Version", 0.0).value(), version);
    EXPECT_EQ(document.adsParser.GameOver(), 1);
    ASSERT_EQ(document.missionsList.size(), 3u);

    std::set<std::string> briefings;
    for (const std::shared_ptr<Mission>& mission : document.missionsList) {
        // An ASSERT, because front() and back() below need a stage to exist.
        ASSERT_EQ(mission->stages.size(), 20u);
        int bossStages = 0;
        for (const Stage& stage : mission->stages) {
            SCOPED_TRACE(stage.stageBriefings);
            briefings.insert(stage.stageBriefings);
            EXPECT_EQ(stage.bonusList.size(), 3u);
            EXPECT_FALSE(stage.tasks.empty());
            EXPECT_FALSE(stage.levelFailedStrings.empty());
            EXPECT_GT(stage.stageTime, 0.0f);
            ASSERT_TRUE(stage.levelOrganiserMeta);
            const LevelOrganiserMeta& organiser = *stage.levelOrganiserMeta;
            ASSERT_TRUE(organiser.soldiersMeta);
            int groupTotal = 0;
            // Soldiers are required by the check above, while tanks and helicopters may be absent.
            // The loop holds addresses of the pointers, hence the double dereference for the
            // record itself.
            for (const auto* group : {&organiser.soldiersMeta, &organiser.tankEnemies, &organiser.heliEnemies}) {
                if (!*group)
                    continue;
                const LevelEnemiesMeta& enemies = **group;
                EXPECT_EQ(int(enemies.initialMeta.size()), enemies.initialCount);
                EXPECT_EQ(int(enemies.wavesMeta.size()), enemies.totalWaves);
                int waveTotal = 0;
                for (int count : enemies.enemiesInWaveArray)
                    waveTotal += count;
                // Enemies present at the start plus those of all waves must give the stored total:
                // 4 at the start with waves of 3 and 5 would need 12.
                EXPECT_EQ(enemies.initialCount + waveTotal, enemies.enemiesCount);
                groupTotal += enemies.enemiesCount;
                // Counts boss enemies in the waves, so a stage with two of them adds two.
                for (const EnemyModelMeta& enemy : enemies.wavesMeta)
                    bossStages += enemy.prefabName.starts_with("Boss_");
            }
            EXPECT_EQ(groupTotal, organiser.totalEnemies);
            // The total is stored in the stage and in its organiser, and the two must be changed
            // together.
            EXPECT_EQ(stage.totalEnemies, organiser.totalEnemies);
        }
        // Difficulty has to grow: if the first stage has 10 enemies, the last needs at least 21.
        EXPECT_GT(mission->stages.back().totalEnemies, 2 * mission->stages.front().totalEnemies);
        EXPECT_GE(bossStages, 3);
    }
    // Three missions of 20 stages make 60, so no briefing may be used twice, not even in different
    // missions.
    EXPECT_EQ(briefings.size(), 60u);
}

// The number is the "Version" expected in each file and is compared exactly, so raising it in the
// data means changing it here.
INSTANTIATE_TEST_SUITE_P(BothCopies, BuiltInMissionsFile,
    ::testing::Values(std::pair<const char*, double>{"MissionsMeta/Missions", 1.0},
        std::pair<const char*, double>{"MissionsMeta/MissionsDownloaded", 2.0}));

} // namespace
} // namespace vexo
