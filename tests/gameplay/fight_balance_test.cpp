// The balance as a player meets it: a naive player wins the first stage and loses the last.
#include <gtest/gtest.h>

#include "gameplay/support/fight_run.h"

namespace vexo {
namespace {

using test::FightRun;
using test::NaivePlayer;
using Outcome = NaivePlayer::Outcome;

constexpr double kFourMinutes = 240.0;

// Outcome counts over a set of seeds; slowestWin stays 0 when nothing was won.
struct Tally {
    int won = 0;
    int lost = 0;
    int timedOut = 0;
    double slowestWin = 0.0;
};

// Plays one new fight for each seed from 1 to `seeds`, so a result can be repeated by its seed.
Tally fightSeeds(int stage, int seeds) {
    Tally t;
    for (int seed = 1; seed <= seeds; ++seed) {
        FightRun run(static_cast<uint64_t>(seed), stage);
        NaivePlayer naive(run);
        switch (naive.play(kFourMinutes)) {
        case Outcome::Won:
            ++t.won;
            t.slowestWin = std::max(t.slowestWin, run.seconds());
            break;
        case Outcome::Lost: ++t.lost; break;
        case Outcome::TimedOut: ++t.timedOut; break;
        }
    }
    return t;
}

// Two of the ten seeds may go wrong; the message tells losses from time-outs.
TEST(FightBalance, NaivePlayerWinsTheFirstStageForMostSeeds) {
    const Tally t = fightSeeds(1, 10);
    EXPECT_GE(t.won, 8) << "lost " << t.lost << ", out of time " << t.timedOut;
    EXPECT_LE(t.slowestWin, kFourMinutes);
}

TEST(FightBalance, NaivePlayerLosesTheLastStage) {
    const Tally t = fightSeeds(20, 5);
    EXPECT_EQ(t.won, 0);
    // With five seeds and no wins allowed, at most one fight may run out of time.
    EXPECT_GE(t.lost, 4) << "out of time " << t.timedOut;
}

} // namespace
} // namespace vexo
