// examples/daily.txt through the real vexo process.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_vexo.h"

namespace vexo {
namespace {

using test::runVexo;
using test::TempFolder;

// A newline at the end adds no empty line, while blank lines inside the output are kept.
std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compares whole lines: "DailyBonusDay = int 2" is not met by a line that ends in 20.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

TEST(DailyExample, CollectsTwoDaysSpinsClaimsATaskAndShowsWhatWasStored) {
    const std::string script = test::readExample("daily.txt");
    ASSERT_FALSE(script.empty());
    TempFolder dir("daily-example");
    // The seed fixes which segment wins, and with it the id and the reward text expected below.
    const auto run = runVexo(dir.path(), script, {"--seed", "1"});
    EXPECT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> lines = linesOf(run.out);
    // Only presence is checked, not order. The notification delays are a day less the game time
    // passed: 86400 - 85785 = 615 s since the second collection and 614 s since the start of the
    // spin.
    for (const char* expected : {
             "scene MainMenuNew",
             "field DailyBonusManager DailyBonusManager bonusReady = bool true",
             "screen 0",
             "field DailyBonusManager DailyBonusManager currentDay = int 2",
             "field DailySpinScreen/Wheel DailyBonusController spinning = bool true",
             "field DailySpinScreen/Wheel DailyBonusController id = int 1",
             "text rewardText = You have got 300 cash",
             "TotalCash = int 100",
             "DailyBonusDay = int 2",
             "TotalCoins = int 10",
             "DailyBonusDay = int 3",
             "text spinsCountText = X 1",
             "text spinsCountText = X 0",
             "DailyLoginDay = int 2",
             "text DailyTaskScreen/dayCount = DAY 1",
             "active ClaimPressed3 = false",
             "Day1Task3isClaimed = int 1",
             "DailyBonusStarted = int 1",
             "DailyLoginDay1isClaimed = int 1",
             "Notification1 = int 1",
             // A day after the second collection and the start of the spin (which spends
             // it), less the game time since.
             "notification 2 in 85785 \"Daily Bonus\" \"Daily Bonus is Ready\" repeat 0",
             "notification 3 in 85786 \"Free Spin Bonus\" \"Exciting bonus is ready for you\" repeat 0",
         })
        EXPECT_TRUE(has(lines, expected)) << expected << "\n" << run.out;
    // rfind with position 0 tests the start of the line only, which leaves the number at its end
    // open.
    size_t opened = 0;
    for (const std::string& line : lines)
        if (line.rfind("until screen 11 after ", 0) == 0)
            ++opened;
    EXPECT_EQ(opened, 2u) << "the daily bonus opened by itself on both days";
    size_t codes = 0;
    for (const std::string& line : lines)
        if (line.find("Time = string -") != std::string::npos)
            ++codes;
    EXPECT_EQ(codes, 3u) << "the three stored moments are negative date-time codes";
    // The same prefix test turned round: no line may begin with "error:".
    for (const std::string& line : lines)
        EXPECT_NE(line.rfind("error:", 0), 0u) << line;
}

TEST(DailyExample, TheSameScriptPrintsTheSameMomentsInEveryRun) {
    const std::string script = "wait 12\nclick CollectReward\nwait 1\nget DailyBonusTime\nget DailyLoginTime\nlog\n";
    // Two folders, as a second run in the first one's folder would find the bonus already
    // collected.
    TempFolder a("moments-a"), b("moments-b");
    const auto first = runVexo(a.path(), script, {"--seed", "2"});
    const auto second = runVexo(b.path(), script, {"--seed", "2"});
    EXPECT_EQ(first.out, second.out);
    // Without this the comparison would also pass for two runs that both failed to store a moment.
    EXPECT_NE(first.out.find("DailyBonusTime = string -"), std::string::npos) << first.out;
}

TEST(DailyExample, TheClockLaunchOptionStartsARunADayLater) {
    TempFolder dir("clock-option");
    // The runs below share this folder, so the collection stored here decides when their bonus is
    // due.
    const auto first = runVexo(dir.path(), "wait 12\nclick CollectReward\nwait 1\nclick RewardPopUp/OK\nframes 1\nscreen\n");
    EXPECT_EQ(first.out, "ok\nok\nok\nok\nok\nscreen 0\n");
    // The collection at about 12 s comes due at about 86412, and this run ends near 86012, some
    // 400 s early.
    const auto early = runVexo(dir.path(), "wait 12\nscreen\n", {"--clock", "+86000"});
    EXPECT_EQ(early.out, "ok\nscreen 0\n");
    // A headless run's clock starts at the same moment each run and follows its game time,
    // so a day after the first collection (at 12 s) is 2 s past the next run's 11 s start.
    const auto dayLater = runVexo(dir.path(), "wait 11\nscreen\nwait 3\nscreen\n", {"--clock", "+86400"});
    EXPECT_EQ(dayLater.out, "ok\nscreen 0\nok\nscreen 11\n");
    // The offset needs a plus with digits behind it: these lack the plus or the digits, or have a
    // letter among them.
    for (const char* bad : {"86400", "+", "+1x", "later"}) {
        const auto refused = runVexo(dir.path(), "", {"--clock", bad});
        EXPECT_EQ(refused.status, 2) << bad;
    }
}

} // namespace
} // namespace vexo
