/*
 * Checks the daily tasks from the reports that count steps to the rows that pay the rewards. A
 * report emitted on ProgressReports reaches the manager, which steps the first matching task of
 * the current day and stores it in the preferences; the screen's rows take it from there when
 * shown. The next day opens once every task is claimed and 24 hours have passed since the day
 * began, and the tests reach that check by a launch, by showing the screen and by the running time
 * counter. Progress lives under keys such as Day1Task1progress, so relaunching the same Device
 * tests what was kept.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/progress_reports.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "retention/daily_task_manager.h"
#include "retention/daily_task_ui_controller.h"
#include "retention/retention_device.h"
#include "retention/task_model_ui.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using namespace test;

// Looked up again at each call, so a test that relaunches gets the manager of the present run. The
// device must have been launched first.
DailyTaskManager& tasks(Device& d) { return *d.hub().taskManager; }
DailyTaskGroup& today(Device& d) { return *tasks(d).getCurrentDayModel(); }

// Completes and claims every task of the current day, as the rows would.
void finishToday(Device& d) {
    for (TaskModel& task : today(d).dailyTaskModelsList) {
        // Goes straight to the models and the preferences, without a row or a claim press, so
        // tests can finish a day whatever its task types are.
        task.setProgress(d.prefs(), task.totalSteps);
        task.markComplete(d.prefs());
        task.setClaimed(d.prefs());
    }
    // The result is dropped: the call is here for its effect on the group, and it has to come
    // after the last task is claimed.
    today(d).isAllClaimed(d.prefs());
}

TEST(DailyTasks, TheFirstStartBeginsDayOneAndArmsTheReminder) {
    Device d;
    d.launch();
    EXPECT_EQ(tasks(d).currentDayId, 1);
    EXPECT_EQ(tasks(d).dailyTaskGroupList.size(), 7u);
    EXPECT_TRUE(DateTimeCode::parse(d.prefs().getString("DailyTaskStartedTime")).has_value());
    const LocalNotification* reminder = d.notification(Constants::DAILYTASK_NOTIFICATION_ID);
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->title, "Daily Task");
    EXPECT_EQ(reminder->text, "Complete the tasks to get free gifts");
    EXPECT_NEAR(d.dueIn(Constants::DAILYTASK_NOTIFICATION_ID).count(), 86400, 1);
    for (const TaskModel& task : today(d).dailyTaskModelsList)
        EXPECT_FALSE(task.isCompleted);
}

TEST(DailyTasks, ReportsCountTheFirstTaskOfTheirTypeOnTheCurrentDay) {
    Device d;
    d.launch();
    // Two tasks of type 9 in one group: only the first counts.
    DailyTaskGroup& group = today(d);
    // Changed in the loaded model only. Task 1 already has type 9, so two tasks now match the same
    // report.
    group.dailyTaskModelsList[1].type = 9;
    ProgressReports::of(d.engine()).updateTask.emit(9);
    EXPECT_EQ(d.prefs().getInt("Day1Task1progress"), 1);
    EXPECT_EQ(d.prefs().getInt("Day1Task1isCompleted"), 1);
    EXPECT_EQ(d.prefs().getInt("Day1Task2progress"), 0);
    EXPECT_TRUE(d.logged(" p : 1"));
    // Task 1 is complete by now, yet the report still stops at it and is not passed on to task 2.
    ProgressReports::of(d.engine()).updateTask.emit(9);
    EXPECT_TRUE(d.logged("Day1Task1 already Completed"));
    EXPECT_EQ(group.dailyTaskModelsList[0].currentStep, 1) << "steps past completion are not counted";
    // No task of the day has type 4, and such a report ends in a log line.
    ProgressReports::of(d.engine()).updateTask.emit(4);
    EXPECT_TRUE(d.logged("VEXO :: update model type not exist"));
}

TEST(DailyTasks, CompletionNeedsTheStepCountExactly) {
    Device d;
    d.launch();
    // Day1Task1 needs a single step, so 5 is already past its end. The launch that follows loads
    // this value into the model.
    d.prefs().setInt("Day1Task1progress", 5); // the definitions changed since
    d.launch();
    ProgressReports::of(d.engine()).updateTask.emit(9);
    // 5 + 1 = 6 is stored, but completion compares for equality with the step count, and 6 is not
    // 1.
    EXPECT_EQ(d.prefs().getInt("Day1Task1progress"), 6);
    EXPECT_FALSE(today(d).dailyTaskModelsList[0].isCompleted);
}

TEST(DailyTasks, TheDayMovesOnOnlyWhenAllAreClaimedAndAWholeDayHasPassed) {
    Device d;
    d.launch();
    d.advance(hours(3));
    finishToday(d);
    EXPECT_FALSE(tasks(d).checkForDay()) << "all claimed, 3 hours in";
    // 3 + 21 = 24 hours since day 1 began. The wait runs from the start of the day, not from the
    // moment the tasks were claimed.
    d.advance(hours(21));
    d.launch();
    EXPECT_EQ(tasks(d).currentDayId, 2) << "the next start a day after day 1 began";
    const auto began = DateTimeCode::parse(d.prefs().getString("DailyTaskStartedTime"));
    ASSERT_TRUE(began.has_value());
    EXPECT_LT(std::chrono::abs(d.engine().clock().now() - *began), std::chrono::seconds(2)) << "a new start moment";

    // A week is far more than the 24 hours needed, so the unclaimed tasks alone hold day 2 open.
    d.advance(hours(24 * 7));
    d.launch();
    EXPECT_EQ(tasks(d).currentDayId, 2) << "a day not finished stays, however long";
    ProgressReports::of(d.engine()).updateTask.emit(9);
    // The second week and the relaunch must not reset the step just counted.
    d.advance(hours(24 * 7));
    d.launch();
    EXPECT_EQ(today(d).dailyTaskModelsList[0].currentStep, 1) << "with its progress intact";
}

TEST(DailyTasks, AClockSetBackOrAnotherZoneDoesNotOpenTheNextDay) {
    Device d;
    d.launch();
    finishToday(d);
    // The elapsed time becomes -30 hours, which must not count as more than a day.
    d.advance(-hours(30));
    d.launch();
    EXPECT_EQ(tasks(d).currentDayId, 1);
    {
        // A POSIX zone name with the sign reversed: -12 means 12 hours ahead of UTC. If the stored
        // start were read as local time, a change of zone would shift the elapsed time; coming
        // from UTC, 23 hours could look like 35 and open day 2.
        ZoneScope zone("NZST-12");
        // -30 + 53 = 23 hours after day 1 began, one short of a day.
        d.advance(hours(30 + 23));
        d.launch();
        EXPECT_EQ(tasks(d).currentDayId, 1) << "23 hours after day 1 began";
    }
}

TEST(DailyTasks, TheOnlineTimeCountersStepAtTenAndTwentyMinutesOfGameTime) {
    Device d;
    d.launch();
    d.prefs().setInt("DailyTaskDay", 2); // day 2 has a type 8 task; day 1 a type 1 task
    // The day is read from the preferences at the start, so the value set above needs a new
    // launch.
    d.launch();
    ASSERT_EQ(tasks(d).currentDayId, 2);
    const TaskModel& twenty = *today(d).getModelWithType(8);
    d.play(590, 0.5);
    EXPECT_FALSE(d.logged(" p : 1"));
    // 590 + 605 = 1195 seconds, five short of twenty minutes. The check comes every 20 s and 1200
    // is a multiple of that, so the next 20 seconds reach the one that counts.
    d.play(1200 - 590 - 5, 0.5);
    EXPECT_EQ(twenty.currentStep, 0) << "before 20 minutes";
    d.play(20, 0.5);
    EXPECT_EQ(twenty.currentStep, 1);
    EXPECT_TRUE(twenty.isCompleted);
    // Empties the log, so the check below sees just the lines of the paused stretch.
    d.engine().log().takeLines();
    d.engine().setTimeScale(0.0f);
    d.play(600, 0.5);
    EXPECT_FALSE(d.logged("Difference: ")) << "the counter pauses with the game";
    d.engine().setTimeScale(1.0f);
}

// The check runs every 20 s in every scene: before ten minutes, and once its task is done,
// it changes nothing and writes nothing; only the check that counts a step logs.
TEST(DailyTasks, TheTimeCheckLogsOnlyWhenItCountsAStep) {
    Device d;
    d.launch();
    ASSERT_EQ(tasks(d).currentDayId, 1); // day 1 has a type 1 task of one step
    d.engine().log().takeLines();        // the launch's own day check
    d.play(590, 0.5);
    EXPECT_FALSE(d.logged("Difference: ")) << "before ten minutes";
    // Goes from 590 to 610 seconds, across the ten-minute mark at 600.
    d.play(20, 0.5);
    EXPECT_EQ(d.loggedCount("Difference: "), 1) << "the check that counts";
    EXPECT_TRUE(d.logged(" p : 1"));
    d.engine().log().takeLines();
    // 3600 / 20 makes about 180 checks. Reporting the finished task again would log "already
    // Completed", and reporting a type the day lacks would log "not exist"; neither may appear.
    d.play(3600, 0.5);
    EXPECT_FALSE(d.logged("Difference: ")) << "an hour of checks with nothing to count";
    EXPECT_FALSE(d.logged("already Completed"));
    EXPECT_FALSE(d.logged("update model type not exist"));
}

TEST(DailyTasks, ATenMinuteTaskCompletesAtTheFirstCheckAfterTenMinutes) {
    Device d;
    d.launch();
    const TaskModel& ten = *today(d).getModelWithType(1);
    d.play(595, 0.5);
    EXPECT_FALSE(ten.isCompleted);
    // 595 + 20 = 615 seconds. The task completes at a check and not at the exact second, so the
    // test leaves room after the mark.
    d.play(20, 0.5);
    EXPECT_TRUE(ten.isCompleted);
}

// The tasks screen of the real menu scene.
struct TaskScreen {
    Device device;
    DailyTaskUIController* screen = nullptr;
    UIScreensHandler* handler = nullptr;

    TaskScreen() {
        device.launch(true);
        screen = device.engine().findObjectOfType<DailyTaskUIController>(true);
        handler = device.engine().findObjectOfType<UIScreensHandler>();
    }
    void show() { handler->setScreen(ScreenId::DailyTasks); }
    // Counts from 0, while names and keys count from 1: row(0) has the button ClaimPressed1 and
    // stores under Day1Task1.
    TaskModelUI& row(size_t i) { return *screen->taskModelsUIList[i]; }
};

TEST(TaskModelUI, RowsFollowTheirTaskAndAClaimPaysOnce) {
    TaskScreen s;
    s.show();
    ASSERT_EQ(s.screen->taskModelsUIList.size(), 3u);
    EXPECT_EQ(s.screen->dayCount->text, "DAY 1");
    TaskModelUI& row = s.row(0);
    EXPECT_EQ(row.heading->text, "Win a Stage");
    EXPECT_EQ(row.stepsCount->text, "0 / 1");
    EXPECT_FALSE(row.claimButton->interactable);
    EXPECT_EQ(row.claimButton->gameObject().name(), "ClaimPressed1");

    // The report steps the model at once, but the row is redrawn only when the screen is shown
    // again.
    ProgressReports::of(s.device.engine()).updateTask.emit(9);
    EXPECT_FALSE(row.claimButton->interactable) << "until the screen shows again";
    s.show();
    EXPECT_TRUE(row.claimButton->interactable);
    EXPECT_EQ(row.stepsCount->text, "1 / 1");
    EXPECT_FLOAT_EQ(row.progressVal->fillAmount(), 1.0f);

    const int cash = s.device.store().GetTotalCashCount();
    row.ClaimPressed();
    // A second press on a row already claimed must add nothing to the 100 cash.
    row.ClaimPressed();
    EXPECT_EQ(s.device.store().GetTotalCashCount(), cash + 100);
    EXPECT_FALSE(row.claimButton->gameObject().activeSelf());
    EXPECT_TRUE(row.claimed->activeSelf());
    EXPECT_EQ(s.device.prefs().getInt("Day1Task1isClaimed"), 1);
}

TEST(TaskModelUI, ACoinRewardReadsTwoBlanksAndTheAmountWithTheCoinPicture) {
    TaskScreen s;
    s.show();
    TaskModelUI& row = s.row(1); // 0 cash, 5 coins
    EXPECT_EQ(row.reward->text, "  5");
    EXPECT_EQ(row.rewardImage->sprite, "icons/coin");
    TaskModel& task = *row.model;
    // Completes the task by hand, in the store of preferences and in the model, so the test does
    // not depend on which report steps it.
    task.setProgress(s.device.prefs(), 1);
    task.currentStep = 1;
    task.markComplete(s.device.prefs());
    // Nothing has shown the screen since the change, so the row is told to redraw before the
    // claim.
    row.updateUI();
    row.ClaimPressed();
    EXPECT_EQ(s.device.store().GetTotalCoinsCount(), 5);
    EXPECT_EQ(s.device.store().GetTotalCashCount(), 0);
}

TEST(TaskModelUI, ShowingTheScreenADayAfterEverythingWasClaimedOpensTheNextDay) {
    TaskScreen s;
    s.show();
    finishToday(s.device);
    s.device.advance(hours(24));
    // There is no relaunch in between: showing the screen has to make the day check itself.
    s.show();
    EXPECT_EQ(s.screen->dayCount->text, "DAY 2");
    EXPECT_EQ(s.row(0).heading->text, "Hat Trick");
    EXPECT_TRUE(s.row(0).claimButton->gameObject().activeSelf());
}

// The time counter opens the next day while the screen is hidden or on show: either way the
// screen shows that day, not the one it took when it was made.
TEST(TaskModelUI, ADayOpenedByTheTimeCounterShowsOnTheScreen) {
    // Both cases share the same steps. With the screen hidden it is shown again afterwards; with
    // it on show nothing touches it, so it must follow the new day by itself.
    for (const bool onShow : {false, true}) {
        SCOPED_TRACE(onShow ? "the screen on show" : "the screen hidden");
        TaskScreen s;
        s.show();
        finishToday(s.device);
        s.device.advance(hours(24));
        if (!onShow)
            s.handler->setScreen(ScreenId::MainMenu);
        // 640 seconds take the counter past the ten-minute mark, with 40 seconds to spare for a
        // check.
        s.device.play(640, 0.5);
        ASSERT_EQ(tasks(s.device).currentDayId, 2);
        if (!onShow)
            s.show();
        EXPECT_EQ(s.screen->dayCount->text, "DAY 2");
        // Still three rows: those of day 2 take the place of day 1's and are not added to them.
        ASSERT_EQ(s.screen->taskModelsUIList.size(), 3u);
        EXPECT_EQ(s.row(0).heading->text, "Hat Trick");
        EXPECT_TRUE(s.row(0).claimButton->gameObject().activeSelf());
    }
}

} // namespace
} // namespace vexo
