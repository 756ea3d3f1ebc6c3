// The menus' example scripts through the real program, each from a fresh data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_vexo.h"

namespace vexo {
namespace {

// The answers of `screen` in the order they were printed.
std::vector<std::string> screens(const std::string& out) {
    std::vector<std::string> ids;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("screen ", 0) == 0)
            ids.push_back(line.substr(7));
    return ids;
}

test::VexoRun runExample(const char* name) {
    test::TempFolder data(std::string("example-") + name);
    const std::string script = test::readExample(name);
    EXPECT_FALSE(script.empty()) << name;
    return test::runVexo(data.path(), script, {"--seed", "1"});
}

void expectLines(const test::VexoRun& run, const std::vector<std::string>& lines) {
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    for (const std::string& line : lines)
        EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << line << "\n" << run.out;
}

TEST(MenuExamples, TheBackKeyLeadsWhereTheTablesSayOnEveryScreen) {
    const test::VexoRun run = runExample("back-key.txt");
    expectLines(run, {});
    // Pairs of before and after each press, with the walks between them.
    EXPECT_EQ(screens(run.out), (std::vector<std::string>{"0", "4", "0", "1", "6", "2", "0", "3", "0", "8", "2", "7",
                                                          "0", "9", "0", "10", "0", "13", "0", "11", "11", "12", "12"}));
}

TEST(MenuExamples, TheTourReachesEveryScreenAndDialogOfTheMenusByClicks) {
    const test::VexoRun run = runExample("menus-tour.txt");
    expectLines(run, {"scene MainMenuNew", "text objectives = Please select level", "text objectives = Level is locked",
                      "text lvlNumbText = # 1", "music = int 1", "text description = Are you sure, you want to quit !!",
                      "text Featured/Name = Vexo Racer", "text textDesc = DID YOU LIKE OUR GAME, RATE US !!!",
                      "active RateUsScreen = false", "text cashCount = 500", "TotalCash = int 500",
                      "Language = string English"});
    EXPECT_EQ(screens(run.out), (std::vector<std::string>{"0", "1", "1", "2", "8", "2", "0", "0", "0", "0", "9", "10",
                                                          "6", "0"}));
}

TEST(MenuExamples, TheWholeGamePlaysALoopFromStartUpThroughAWonStageBackToTheMenu) {
    const test::VexoRun run = test::runExampleTwiceAlike("whole-game.txt", {"--seed", "1"});
    expectLines(run, {"scene MainMenuNew", "TotalCash = int 100", "text DailyTaskScreen/dayCount = DAY 1",
                      "text mediPackTotalCount = 1", "scene Game", "until text counter = FIGHT after 72 frames", "text totalPoints = 431",
                      "unlockedMissions = string 1_2", "field GameSceneController GameSceneController selectedlevel = int 2",
                      "MedicPackCount = int 1"});
    // Bonus, spin, tasks, settings, promotions, store, level and main menu, mission and level
    // selection, weapons and heroes, then the exit dialog after the stage.
    EXPECT_EQ(screens(run.out),
              (std::vector<std::string>{"0", "3", "12", "0", "6", "2", "0", "8", "7", "4", "0"}));
}

// The same loop with the default test ads: each full-screen ad is closed as it shows, and
// the loop still ends where the one without ads does.
TEST(MenuExamples, TheWholeGameWithAdsClosesEachAdAndEndsLikeTheLoopWithout) {
    const test::VexoRun run = test::runExampleTwiceAlike("whole-game-with-ads.txt", {"--seed", "1"});
    expectLines(run, {"scene MainMenuNew", "text mediPackTotalCount = 1", "scene Game", "unlockedMissions = string 1_2",
                      "field GameSceneController GameSceneController selectedlevel = int 2", "MedicPackCount = int 1",
                      "ad mobile banner\nad video rewardedVideo\nad video default\nad video default\nad video default\n"
                      "ad video default\nad video default\nok"});
    EXPECT_EQ(screens(run.out),
              (std::vector<std::string>{"0", "3", "12", "0", "6", "2", "0", "8", "7", "4", "0"}));
}

} // namespace
} // namespace vexo
