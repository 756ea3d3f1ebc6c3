#include "platform/engine/wall_clock.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using namespace std::chrono;

TEST(WallClock, AFollowingClockReadsItsStartPlusTheElapsedSecondsAndTheOffset) {
    WallClock clock;
    double elapsed = 0.0;
    const WallClock::TimePoint start = WallClock::TimePoint(hours(24 * 20000));
    clock.follow(start, [&elapsed] { return elapsed; });
    EXPECT_EQ(clock.now(), start);
    elapsed = 12.5;
    EXPECT_EQ(clock.now(), start + milliseconds(12500));
    clock.advance(hours(24));
    EXPECT_EQ(clock.now(), start + hours(24) + milliseconds(12500));
    clock.advance(-hours(48));
    EXPECT_EQ(clock.now(), start - hours(24) + milliseconds(12500));
}

TEST(WallClock, UnlessToldOtherwiseItIsTheSystemClockMovedByTheOffset) {
    WallClock clock;
    clock.setOffset(hours(3));
    const auto difference = clock.now() - system_clock::now();
    EXPECT_GT(difference, hours(3) - seconds(5));
    EXPECT_LT(difference, hours(3) + seconds(5));
    EXPECT_EQ(clock.offset(), hours(3));
}

} // namespace
} // namespace vexo
