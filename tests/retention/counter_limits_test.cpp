// Stored counters at the top of the 32-bit range: each step and each shown sum stops there
// rather than wrapping to a negative count (which UBSan stops the debug build for).
#include <cstdint>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "core/progress_reports.h"
#include "platform/ui/text.h"
#include "retention/daily_bonus_manager.h"
#include "retention/daily_login_manager.h"
#include "retention/daily_login_ui_controller.h"
#include "retention/retention_device.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using namespace test;

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// Each counter is planted between two launches, because the managers take up stored values when
// they start. One step from 2147483647 would leave the 32-bit range, so the stored value has to
// come back unchanged.
TEST(CounterLimits, ACounterStoredAtTheTopStaysThereWhenItSteps) {
    struct Case {
        const char* key;
        std::function<void(Device&)> step;
    };
    // The achievement and the task step through reports carrying a type, the two day counters
    // through their manager's UpdateNextDay.
    const Case cases[] = {
        {"AchievementModel11progress", [](Device& d) { ProgressReports::of(d.engine()).updateAchievement.emit(8); }},
        {"Day1Task1progress", [](Device& d) { ProgressReports::of(d.engine()).updateTask.emit(9); }},
        {"DailyBonusDay", [](Device& d) { d.hub().dailyBonusManager->UpdateNextDay(); }},
        {"DailyLoginDay", [](Device& d) { d.hub().dailyLoginManager->UpdateNextDay(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Device d;
        d.launch();
        d.prefs().setInt(c.key, kTop);
        d.launch();
        c.step(d);
        EXPECT_EQ(d.prefs().getInt(c.key), kTop);
    }
}

TEST(CounterLimits, TheSpinCountShownWithTheFreeSpinStopsAtTheTop) {
    Device d;
    d.launch();
    // The label shows stored spins plus the free one. Here that sum would be 2147483648, one more
    // than the type holds.
    d.prefs().setInt("TotalSpins", kTop);
    d.launch(true);
    auto* screen = d.engine().findObjectOfType<DailyLoginUIController>(true);
    ASSERT_NE(screen, nullptr);
    d.engine().findObjectOfType<UIScreensHandler>()->setScreen(ScreenId::DailyLoginSpin);
    // Without a free spin the label would read the same number with nothing added, so the test
    // would prove nothing about the sum.
    ASSERT_TRUE(d.hub().dailyLoginManager->isSpinAvailable) << "the free spin is added to the stored ones";
    EXPECT_EQ(screen->spinsCountText->text, "X 2147483647");
}

} // namespace
} // namespace vexo
