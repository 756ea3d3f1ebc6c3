// examples/clock-faults.txt through the real vexo process.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_vexo.h"

namespace vexo {
namespace {

// The answers that say something: every line but "ok", with the frame counts of `until`
// left out (they follow the wheel's animation, not the rules of the day).
std::vector<std::string> answersOf(const std::string& out) {
    std::vector<std::string> answers;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line == "ok")
            continue;
        if (line.rfind("until ", 0) == 0)
            line = line.substr(0, line.find(" after "));
        answers.push_back(line);
    }
    return answers;
}

TEST(ClockFaultsExample, AnHourBackAndADayOnPayTheBonusAndTheFreeSpinOnceADay) {
    const std::string script = test::readExample("clock-faults.txt");
    ASSERT_FALSE(script.empty());
    test::TempFolder dir("clock-faults-example");
    const auto run = test::runVexo(dir.path(), script, {"--seed", "1"});
    EXPECT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> expected = {
        // Day 1: the bonus and the free spin.
        "until screen 11",
        "screen 0",
        "TotalCash = int 100",
        "DailyBonusDay = int 2",
        "text spinsCountText = X 1",
        "until field DailySpinScreen/Wheel DailyBonusController spinning = bool false",
        "text rewardText = You have got 300 cash",
        "text spinsCountText = X 0",
        "DailyLoginDay = int 2",
        // An hour back: nothing opens, the collect button is off, no free spin.
        "screen 0",
        "field DailyBonusManager DailyBonusManager bonusReady = bool false",
        "field CollectReward Button interactable = bool false",
        "screen 0",
        "TotalCash = int 400",
        "DailyBonusDay = int 2",
        "text spinsCountText = X 0",
        // A day on from there, 23 hours after the rewards: still nothing.
        "screen 0",
        "field DailyBonusManager DailyBonusManager bonusReady = bool false",
        "text spinsCountText = X 0",
        // The whole day: day 2 of the bonus once, then the free spin once.
        "until screen 11",
        "TotalCoins = int 10",
        "DailyBonusDay = int 3",
        "field CollectReward Button interactable = bool false",
        "TotalCoins = int 10",
        "DailyBonusDay = int 3",
        "text spinsCountText = X 1",
        "until field DailySpinScreen/Wheel DailyBonusController spinning = bool false",
        "text rewardText = You have got 5 golds",
        "text spinsCountText = X 0",
        "DailyLoginDay = int 3",
        "text spinsCountText = X 0",
        "DailyLoginDay = int 3",
        "DailyLoginDay1isClaimed = int 1",
        "DailyLoginDay2isClaimed = int 1",
    };
    EXPECT_EQ(answersOf(run.out), expected) << run.out;
}

} // namespace
} // namespace vexo
