/*
 * Checks a clock that adds a bounded, adjustable offset to a time source. The source is the system
 * clock by default or, after follow(), a start time plus the elapsed seconds a callback returns. A
 * move that would pass the bound returns false and leaves the offset as it was.
 */
#include "platform/engine/wall_clock.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using std::chrono::hours;
using std::chrono::nanoseconds;

// The offset may reach the bound either way and never pass it, however it is moved.
TEST(WallClockOffset, StaysWithinItsBoundBothWays) {
    const WallClock::Duration max = WallClock::kMaxOffset;
    const nanoseconds tick(1);
    const nanoseconds huge = nanoseconds::max();
    for (const int sign : {1, -1}) {
        WallClock clock;
        EXPECT_TRUE(clock.advance(sign * max));
        EXPECT_FALSE(clock.advance(sign * tick)) << sign;
        EXPECT_FALSE(clock.advance(sign * huge)) << "a sum that would overflow is refused";
        EXPECT_EQ(clock.offset(), std::chrono::duration_cast<std::chrono::seconds>(sign * max));
        // The step is twice the bound, yet it is accepted because the offset it leads to is
        // allowed: max - 2 * max = -max. The check is on the result, not on the step.
        EXPECT_TRUE(clock.advance(-sign * 2 * max)) << "back across to the other bound";
        EXPECT_FALSE(clock.advance(-sign * tick));
        EXPECT_FALSE(clock.advance(-sign * huge));

        EXPECT_TRUE(clock.setOffset(sign * max));
        EXPECT_FALSE(clock.setOffset(sign * (max + tick)));
        EXPECT_EQ(clock.offset(), std::chrono::duration_cast<std::chrono::seconds>(sign * max));
        // now() at the bound is a plain sum inside the clock's range.
        const auto now = clock.now();
        EXPECT_EQ((now - std::chrono::system_clock::now() > hours(0)), sign > 0);
    }
    // The bound lies between 36500 and 36600 days, about a century.
    EXPECT_GE(WallClock::kMaxOffset, hours(24 * 365 * 100));
    EXPECT_LT(WallClock::kMaxOffset, hours(24 * 366 * 100));
}

TEST(WallClock, AFollowingClockReadsItsStartPlusTheElapsedSecondsAndTheOffset) {
    WallClock clock;
    double elapsed = 0.0;
    const WallClock::TimePoint start = WallClock::TimePoint(std::chrono::hours(24 * 20000));
    clock.follow(start, [&elapsed] { return elapsed; });
    EXPECT_EQ(clock.now(), start);
    // 12.5 is exact in binary, so comparing with 12500 ms needs no tolerance.
    elapsed = 12.5;
    EXPECT_EQ(clock.now(), start + std::chrono::milliseconds(12500));
    clock.advance(hours(24));
    EXPECT_EQ(clock.now(), start + hours(24) + std::chrono::milliseconds(12500));
    // Moves add up: 24 h - 48 h leaves the offset at -24 h.
    clock.advance(-hours(48));
    EXPECT_EQ(clock.now(), start - hours(24) + std::chrono::milliseconds(12500));
}

TEST(WallClock, UnlessToldOtherwiseItIsTheSystemClockMovedByTheOffset) {
    WallClock clock;
    clock.setOffset(hours(3));
    // The two clocks are read at slightly different moments, hence the tolerance of five seconds.
    const auto difference = clock.now() - std::chrono::system_clock::now();
    EXPECT_GT(difference, hours(3) - std::chrono::seconds(5));
    EXPECT_LT(difference, hours(3) + std::chrono::seconds(5));
    EXPECT_EQ(clock.offset(), hours(3));
}

} // namespace
} // namespace vexo
