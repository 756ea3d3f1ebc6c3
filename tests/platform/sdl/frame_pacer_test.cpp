// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include "platform/sdl/frame_pacer.h"

namespace vexo {
namespace {

using sdl::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(SdlFramePacer, TheEnginesRateOrSixtyWhenItLeavesItOpen) {
    const std::vector<std::pair<int, int>> cases = {{-1, 60}, {0, 60}, {30, 30}, {60, 60}, {144, 144}, {100000, 1000}};
    for (auto [target, fps] : cases)
        EXPECT_EQ(FramePacer::framesPerSecond(target), fps) << target;
}

TEST(SdlFramePacer, WaitsOutTheRestOfEachPeriodWithoutDrift) {
    const Clock::time_point t0{};
    FramePacer pacer(t0);
    // Frames that take 5 ms at 50 fps wait 15 ms; a 12 ms one waits 8 ms, and the next
    // deadline stays on the 20 ms grid.
    EXPECT_EQ(pacer.waitAfterFrame(t0 + milliseconds(5), 50), milliseconds(15));
    EXPECT_EQ(pacer.waitAfterFrame(t0 + milliseconds(32), 50), milliseconds(8));
    EXPECT_EQ(pacer.waitAfterFrame(t0 + milliseconds(45), 50), milliseconds(15));
}

TEST(SdlFramePacer, AFrameThatOverrunsDropsTheMissedDeadlines) {
    const Clock::time_point t0{};
    FramePacer pacer(t0);
    EXPECT_EQ(pacer.waitAfterFrame(t0 + milliseconds(25), 50), Clock::duration::zero()) << "a little late: no wait";
    EXPECT_EQ(pacer.waitAfterFrame(t0 + milliseconds(200), 50), Clock::duration::zero());
    // The schedule starts again from the late frame instead of rushing through nine frames.
    EXPECT_EQ(pacer.waitAfterFrame(t0 + milliseconds(205), 50), milliseconds(15));
}

TEST(SdlFramePacer, HandsTheEngineRealStepsCappedAfterAStall) {
    const Clock::time_point t0{};
    FramePacer pacer(t0);
    EXPECT_DOUBLE_EQ(pacer.beginFrame(t0 + microseconds(16667)), 0.016667);
    EXPECT_DOUBLE_EQ(pacer.beginFrame(t0 + milliseconds(5000)), FramePacer::kMaxStepSeconds);
    EXPECT_DOUBLE_EQ(pacer.beginFrame(t0 + milliseconds(5000)), 0.0);
}

TEST(SdlFixedSteps, OwesWholeStepsAndCarriesTheRest) {
    sdl::FixedSteps steps(1.0 / 30.0);
    // Drawn at 60 fps: a step every other frame.
    std::vector<int> due;
    for (int i = 0; i < 6; ++i)
        due.push_back(steps.due(1.0 / 60.0));
    EXPECT_EQ(due, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(steps.due(0.1), 3) << "a slow frame catches up in whole steps";
    EXPECT_EQ(steps.due(-1.0), 0) << "a clock that went back owes nothing";
    EXPECT_EQ(steps.due(1.0 / 30.0), 1);
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
