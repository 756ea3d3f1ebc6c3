/*
 * Feeds JSON text to the mission reader and checks the missions, ad table, selection and log lines
 * that result. Catalogue joins an engine with the reader that Instance gives for it, so a test
 * that builds a new Catalogue begins with no missions and nothing selected. missionJson writes
 * input whose briefings name mission and stage, which lets a lookup test tell from one string
 * which record came back. Reading the log also empties it, so tests that compare lines drain it
 * before the call they are about.
 */
#include "data/mission_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;
using ::testing::Not;

// A mission whose stages are told apart by their briefing: "<tag> s1", "<tag> s2", ...
std::string missionJson(const std::string& tag, int stages, const std::string& stage1Bonus = R"({"cash": 50, "gold": 5, "xp": 10})") {
    // For tag "A" and two stages the result is {"MissionBriefings": "A", "Stages":
    // [{"stageBriefings": "A s1", "Bonus": {...}}, {"stageBriefings": "A s2"}]}. The tag is pasted
    // in unescaped, so it must not hold a quote or a backslash.
    std::string s = R"({"MissionBriefings": ")" + tag + R"(", "Stages": [)";
    for (int i = 1; i <= stages; ++i) {
        if (i > 1)
            s += ", ";
        s += R"({"stageBriefings": ")" + tag + " s" + std::to_string(i) + "\"";
        // Only the first stage gets a bonus, because that is the stage the bonus log line depends
        // on.
        if (i == 1)
            s += R"(, "Bonus": )" + stage1Bonus;
        s += "}";
    }
    return s + "]}";
}

struct Catalogue {
    Engine engine;
    // Must stay below engine: members are initialised in the order of declaration, and this
    // initialiser uses the engine.
    MissionReader& reader = MissionReader::Instance(engine);

    std::vector<std::string> read(const std::string& text) {
        // Drops what earlier calls logged, so the returned lines belong to this read alone.
        engine.log().takeLines();
        // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a
        // value. Tests of a failing read call the reader directly.
        EXPECT_TRUE(reader.ReadFromResources(text).ok()) << text;
        return engine.log().takeLines();
    }
    std::vector<std::string> briefings() const {
        std::vector<std::string> out;
        for (const auto& m : reader.missionsList)
            out.push_back(m->missionBriefings);
        return out;
    }
};

// The lines count top-level keys, not missions, and number them from zero: countLines(3) gives
// "Missions count 3" and then numbers 0, 1 and 2, even if just one of the three keys holds a
// mission.
std::vector<std::string> countLines(int keys) {
    std::vector<std::string> lines = {":: Missions count " + std::to_string(keys)};
    for (int i = 0; i < keys; ++i)
        lines.push_back(":: Mission No:  " + std::to_string(i));
    return lines;
}

TEST(MissionReaderRead, CountsEveryTopLevelKeyAndReadsTheMissionsUnderIt) {
    struct Case {
        const char* name;
        std::string text;
        int keys;
        std::vector<std::string> missions;
    };
    // With K top-level keys the reader looks for "Mission1" to "MissionK". In the gap case
    // "Version" and "Ads" raise K to 4, so "Mission3" is still reached; without them, as in the
    // fourth case, it is not.
    const Case cases[] = {
        {"version, ads and two missions",
         R"({"Version": 2, "Ads": {"Home": 1}, "Mission1": )" + missionJson("A", 2) + R"(, "Mission2": )" +
             missionJson("B", 1) + "}",
         4, {"A", "B"}},
        // A gap moves later missions up: the one under "Mission3" is number 2.
        {"a gap in the numbering",
         R"({"Version": 2, "Ads": {}, "Mission1": )" + missionJson("A", 1) + R"(, "Mission3": )" +
             missionJson("C", 1) + "}",
         4, {"A", "C"}},
        {"missions only", R"({"Mission1": )" + missionJson("A", 1) + R"(, "Mission2": )" + missionJson("B", 1) + "}", 2,
         {"A", "B"}},
        // 1..K with K = 2 cannot reach "Mission3".
        {"numbers beyond the key count", R"({"Mission1": )" + missionJson("A", 1) + R"(, "Mission3": )" +
             missionJson("C", 1) + "}", 2, {"A"}},
        {"a mission that is no object", R"({"Mission1": 5, "Mission2": )" + missionJson("B", 1) + "}", 2, {"B"}},
        {"not JSON", "Missions?", 0, {}},
        {"JSON but no object", "[1, 2, 3]", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Catalogue cat;
        const std::vector<std::string> lines = cat.read(c.text);
        // A superset, because the stage records write lines of their own during the same read. It
        // says nothing about order, which the next test covers.
        EXPECT_THAT(lines, IsSupersetOf(countLines(c.keys)));
        EXPECT_EQ(cat.briefings(), c.missions);
        EXPECT_EQ(cat.reader.allMissions.count(), c.keys);
        // With fewer than two missions, number 2 gives a null pointer that must not be
        // dereferenced.
        if (c.missions.size() > 1) {
            EXPECT_EQ(cat.reader.getMissionWithIndex(2)->missionBriefings, c.missions[1]);
        }
    }
}

TEST(MissionReaderRead, WritesTheCountLinesInOrderBeforeTheAdsAndBonusLines) {
    Catalogue cat;
    const std::vector<std::string> lines =
        cat.read(R"({"Version": 2, "Ads": {"Home": 3}, "Mission1": )" + missionJson("A", 1) + "}");
    std::vector<std::string> expected = countLines(3);
    // Mission 1's stage-record lines come in between; the order of ours is what counts.
    std::vector<std::string> ours;
    // Keeps the three kinds of line by prefix, in the order they were logged.
    for (const std::string& line : lines)
        if (line.starts_with(":: ") || line.starts_with(" Ads MAp ") || line.starts_with("######### "))
            ours.push_back(line);
    expected.push_back(" Ads MAp 3");
    // The default bonus is written as cash 50, gold 5, xp 10, yet the line shows 50 and not 5, so
    // the amount does not follow the order of the text.
    expected.push_back("######### Bonus list 50");
    EXPECT_THAT(ours, ElementsAreArray(expected));
    EXPECT_EQ(cat.reader.adsParser.Home(), 3);
}

TEST(MissionReaderRead, WritesTheBonusLineOnlyWithTwoRewards) {
    struct Case {
        const char* bonus;
        const char* line; // nullptr: no bonus line
    };
    // The amounts fit the second entry of a list ordered gold, cash, xp: cash and xp alone give
    // 10, and adding gold moves cash into second place and gives 50.
    const Case cases[] = {
        {R"({"cash": 50})", nullptr},
        {R"({"cash": 50, "xp": 10})", "######### Bonus list 10"},
        {R"({"gold": 5, "cash": 50, "xp": 10})", "######### Bonus list 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        Catalogue cat;
        const auto lines = cat.read(R"({"Mission1": )" + missionJson("A", 2, c.bonus) + "}");
        // When no line is expected, each logged line is checked by prefix, so a bonus line with
        // any amount would fail the test.
        if (c.line)
            EXPECT_THAT(lines, Contains(std::string(c.line)));
        else
            for (const std::string& line : lines)
                EXPECT_FALSE(line.starts_with("######### Bonus list ")) << line;
    }
}

TEST(MissionReaderRead, LeavesTheAdTableAtItsDefaultsWithoutAnAdsObject) {
    // Each piece brings its own trailing comma, so the empty one still leaves valid JSON. The
    // three cases are a number, a null and a missing key.
    for (const char* ads : {R"("Ads": 4, )", R"("Ads": null, )", ""}) {
        SCOPED_TRACE(ads);
        Catalogue cat;
        const auto lines = cat.read(std::string("{") + ads + R"("Mission1": )" + missionJson("A", 1) + "}");
        for (const std::string& line : lines)
            EXPECT_FALSE(line.starts_with(" Ads MAp")) << line;
        // Compared with a fresh AdsParser rather than with fixed numbers, so the test holds
        // whatever the defaults are.
        EXPECT_EQ(cat.reader.adsParser.Home(), AdsParser().Home());
        EXPECT_EQ(cat.reader.adsParser.GameOver(), AdsParser().GameOver());
    }
}

TEST(MissionReaderRead, StopsAtAFieldThatDoesNotConvert) {
    Catalogue cat;
    cat.engine.log().takeLines();
    // "Ads" stands first in the text and still stays unread, which shows that missions are read
    // before ads whatever the order of the keys.
    const std::string text = R"({"Ads": {"Home": 7}, "Mission1": )" + missionJson("A", 1) +
                             R"(, "Mission2": {"fpsY": "fast"}, "Mission3": )" + missionJson("C", 1) + "}";
    const ReadStatus status = cat.reader.ReadFromResources(text);
    ASSERT_FALSE(status.ok());
    EXPECT_THAT(status.error(), ::testing::HasSubstr("Mission2"));
    // A failed plain read is not rolled back: the mission before the bad one stays in the list,
    // and the new document with its four keys is already in place.
    EXPECT_EQ(cat.briefings(), std::vector<std::string>{"A"});
    EXPECT_EQ(cat.reader.allMissions.count(), 4);
    // The ad table is not read after a failed record.
    EXPECT_EQ(cat.reader.adsParser.Home(), AdsParser().Home());
    EXPECT_THAT(cat.engine.log().takeLines(), Not(Contains(std::string(" Ads MAp 7"))));
}

// Missions pile up over reads while the parsed document is replaced. The "Mission1" of the second
// text therefore becomes mission number 2.
TEST(MissionReaderRead, ASecondReadAppendsAndReplacesTheDocument) {
    Catalogue cat;
    cat.read(R"({"Version": 1, "Mission1": )" + missionJson("A", 1) + "}");
    cat.reader.setCurrentMission(1);
    cat.reader.setCurrentStage(1);
    cat.read(R"({"Mission1": )" + missionJson("B", 1) + "}");
    EXPECT_EQ(cat.briefings(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(cat.reader.allMissions.ContainsProperty("Version"));
    // The selection is not reset by a read.
    EXPECT_EQ(cat.reader.currentMission->missionBriefings, "A");
    EXPECT_EQ(cat.reader.currentStage->stageBriefings, "A s1");
}

// Unlike ReadFromResources, which reports success for text that is not JSON, readChecked refuses
// such text and also a file without missions. On refusal the missions, ad table and document must
// all be as before.
TEST(MissionReaderRead, ACheckedReadTakesAWholeFileOrNothing) {
    struct Case {
        const char* name;
        std::string text;
        bool taken;
    };
    const Case cases[] = {
        {"a sound file", R"({"Version": 3, "Ads": {"Home": 5}, "Mission1": )" + missionJson("New", 1) + "}", true},
        {"a record that does not convert",
         R"({"Version": 3, "Ads": {"Home": 5}, "Mission1": )" + missionJson("New", 1) + R"(, "Mission2": {"timeDecreasingFactor": "slow"}})",
         false},
        {"no missions", R"({"Version": 3, "Ads": {"Home": 5}})", false},
        {"not JSON", "<html>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Catalogue cat;
        // Home 2 and version 1 differ from the 5 and 3 in the new texts, so a part taken over by
        // mistake would show.
        cat.read(R"({"Version": 1, "Ads": {"Home": 2}, "Mission1": )" + missionJson("Old", 1) + "}");
        const ReadStatus status = cat.reader.readChecked(c.text);
        EXPECT_EQ(status.ok(), c.taken);
        if (c.taken) {
            // A file that is taken still appends its missions to the old ones.
            EXPECT_EQ(cat.briefings(), (std::vector<std::string>{"Old", "New"}));
            EXPECT_EQ(cat.reader.adsParser.Home(), 5);
            EXPECT_EQ(cat.reader.allMissions.GetIntValueForKey("Version", 0), 3);
        } else {
            EXPECT_EQ(cat.briefings(), std::vector<std::string>{"Old"});
            EXPECT_EQ(cat.reader.adsParser.Home(), 2);
            EXPECT_EQ(cat.reader.allMissions.GetIntValueForKey("Version", 0), 1);
        }
    }
}

// Missions "A" with 5 stages and "B" with 2.
struct TwoMissions : Catalogue {
    // Stages 3 to 5 exist in "A" alone, so one stage number can be valid for the first mission and
    // too high for the second.
    TwoMissions() { read(R"({"Mission1": )" + missionJson("A", 5) + R"(, "Mission2": )" + missionJson("B", 2) + "}"); }
};

// Turns a null stage into "none", so failed lookups can stand in the same tables as found ones.
std::string briefingOf(const std::shared_ptr<Stage>& stage) {
    return stage ? stage->stageBriefings : "none";
}

TEST(MissionReaderLookup, FindsMissionsAndStagesByNumberFromOne) {
    TwoMissions cat;
    // Through a const reference only const members can be called, so both lookups used here have
    // to stay const.
    const MissionReader& r = cat.reader;
    EXPECT_EQ(r.getMissionWithIndex(1)->missionBriefings, "A");
    EXPECT_EQ(r.getMissionWithIndex(2)->missionBriefings, "B");
    for (int outside : {0, -1, 3})
        EXPECT_EQ(r.getMissionWithIndex(outside), nullptr) << outside;

    struct Case {
        int mission, stage;
        const char* briefing;
    };
    // A stage number past the end gives null here, as with mission 2 and stage 3. getStageWithId
    // answers the same situation with stage 1.
    const Case cases[] = {{1, 1, "A s1"}, {1, 5, "A s5"}, {2, 2, "B s2"}, {2, 3, "none"},
                          {1, 0, "none"}, {0, 1, "none"}, {3, 1, "none"}, {1, -2, "none"}};
    for (const Case& c : cases)
        EXPECT_EQ(briefingOf(r.getStageWithMissionandStageId(c.mission, c.stage)), c.briefing)
            << c.mission << "/" << c.stage;
}

TEST(MissionReaderLookup, SetCurrentMissionLogsAndKeepsTheSelectionWhenOutOfRange) {
    TwoMissions cat;
    cat.reader.setCurrentMission(2);
    for (int outside : {0, 3, -4}) {
        cat.engine.log().takeLines();
        cat.reader.setCurrentMission(outside);
        // The line is written for a refused number too, so it is no proof that the selection
        // changed.
        EXPECT_THAT(cat.engine.log().takeLines(),
                    ElementsAreArray({" selected mission Numb " + std::to_string(outside)}));
        EXPECT_EQ(cat.reader.currentMission->missionBriefings, "B") << outside;
    }
}

TEST(MissionReaderLookup, GetCurrentMissionSelectsMissionOneFirst) {
    TwoMissions cat;
    cat.engine.log().takeLines();
    EXPECT_EQ(cat.reader.getCurrentMission()->missionBriefings, "A");
    EXPECT_THAT(cat.engine.log().takeLines(), ElementsAreArray({std::string(" selected mission Numb 1")}));
    // Once selected, no further selection (and no line).
    EXPECT_EQ(cat.reader.getCurrentMission()->missionBriefings, "A");
    EXPECT_TRUE(cat.engine.log().takeLines().empty());
}

// getStageWithId works on the current mission and selects mission 1 if there is none. A number
// past the last stage falls back to stage 1, but 0 gives null.
TEST(MissionReaderLookup, StagesOfTheCurrentMission) {
    struct Case {
        const char* name;
        int mission; // 0: none selected
        int stageId;
        const char* withId;
    };
    const Case cases[] = {
        {"past the last stage gives stage 1", 1, 7, "A s1"},
        {"the last stage", 1, 5, "A s5"},
        {"mission 1 is selected first", 0, 2, "A s2"},
        {"stage 0 does not exist", 2, 0, "none"},
        {"past the end of a short mission", 2, 3, "B s1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoMissions cat;
        if (c.mission)
            cat.reader.setCurrentMission(c.mission);
        EXPECT_EQ(briefingOf(cat.reader.getStageWithId(c.stageId)), c.withId);
        ASSERT_TRUE(cat.reader.currentMission);
    }
}

// The fallback to stage 1 must not run on an empty stage list, and selecting mission 1 finds
// nothing in an empty catalogue. Both end in null.
TEST(MissionReaderLookup, GetStageWithIdGivesNoneWithoutMissionsOrStages) {
    Catalogue empty;
    EXPECT_EQ(empty.reader.getStageWithId(1), nullptr);
    Catalogue stageless;
    stageless.read(R"({"Mission1": {"MissionBriefings": "A"}})");
    EXPECT_EQ(stageless.reader.getStageWithId(1), nullptr);
}

TEST(MissionReaderLookup, CurrentStageFollowsTheCurrentMission) {
    TwoMissions cat;
    // Without a current mission nothing is selected, and no mission is chosen for it.
    EXPECT_EQ(cat.reader.getCurrentStage(), nullptr);
    EXPECT_EQ(cat.reader.currentMission, nullptr);
    cat.reader.setCurrentStage(1);
    EXPECT_EQ(cat.reader.currentStage, nullptr);

    cat.reader.setCurrentMission(1);
    // With a mission but no stage selected, getCurrentStage picks stage 1.
    EXPECT_EQ(briefingOf(cat.reader.getCurrentStage()), "A s1");
    cat.reader.setCurrentStage(4);
    EXPECT_EQ(briefingOf(cat.reader.getCurrentStage()), "A s4");
    for (int outside : {0, 6})
        cat.reader.setCurrentStage(outside);
    EXPECT_EQ(briefingOf(cat.reader.currentStage), "A s4");

    // A new mission leaves the stage until one of its own is chosen.
    cat.reader.setCurrentMission(2);
    EXPECT_EQ(briefingOf(cat.reader.currentStage), "A s4");
    // The number is checked against the mission now current: "B" has two stages, so 5 is refused
    // although "A" has a stage 5.
    cat.reader.setCurrentStage(5);
    EXPECT_EQ(briefingOf(cat.reader.currentStage), "A s4");
    cat.reader.setCurrentStage(2);
    EXPECT_EQ(briefingOf(cat.reader.currentStage), "B s2");
}

TEST(MissionReaderLookup, IsOneCatalogueForTheWholeRun) {
    Catalogue cat;
    EXPECT_EQ(&MissionReader::Instance(cat.engine), &cat.reader);
    EXPECT_TRUE(cat.reader.missionsList.empty());
    EXPECT_EQ(cat.reader.currentMission, nullptr);
    EXPECT_EQ(cat.reader.currentStage, nullptr);
    cat.engine.registerScene("Elsewhere", [](Engine&) {});
    cat.engine.loadScene("Elsewhere");
    cat.engine.step(1.0 / 30.0);
    // Makes sure the scene really changed; otherwise the check after it would prove nothing about
    // the reader outliving a scene.
    ASSERT_EQ(cat.engine.activeScene().name(), "Elsewhere");
    EXPECT_EQ(&MissionReader::Instance(cat.engine), &cat.reader);
}

TEST(MissionReaderBuiltIn, ReadsBothBuiltInFilesWhole) {
    for (const char* asset : {"MissionsMeta/Missions", "MissionsMeta/MissionsDownloaded"}) {
        SCOPED_TRACE(asset);
        // A new catalogue for each file, because reads append and a shared one would hold six
        // missions after the second.
        Catalogue cat;
        const std::optional<std::string> text = cat.engine.resources().loadText(asset);
        ASSERT_TRUE(text);
        ASSERT_TRUE(cat.reader.readChecked(*text).ok());
        ASSERT_EQ(cat.reader.missionsList.size(), 3u);
        for (int m = 1; m <= 3; ++m) {
            // Has to be an ASSERT: without stage 20 the next line would dereference a null stage.
            ASSERT_EQ(cat.reader.getMissionWithIndex(m)->stages.size(), 20u) << m;
            EXPECT_GE(cat.reader.getStageWithMissionandStageId(m, 20)->bonusList.size(), 3u) << m;
        }
    }
}

} // namespace
} // namespace vexo
