/*
 * Holds the groups of daily tasks, counts steps on the current one and moves to the next day.
 * Steps arrive through the progress signal, through updateTask and from a repeating time check
 * that turns play time into task steps. The signal only counts; updateTask, which the time check
 * also uses, may begin the next day as well. Each advance goes through advanceDay, which saves the
 * new day before telling listeners.
 */
#include "retention/daily_task_manager.h"

#include "core/constants.h"
#include "core/game_controller.h"
#include "core/progress_reports.h"
#include "core/single_instance.h"
#include "platform/base/saturating.h"

namespace vexo {

bool DailyTaskManager::isCreated(Engine& engine) { return vexo::isCreated<DailyTaskManager>(engine); }

void DailyTaskManager::awake() {
    field("currentDayId", currentDayId, Access::ReadOnly);
    // An instance that fails to claim the slot stops before it starts the timer or connects to the
    // signal, so it does not count steps a second time.
    if (!claimSingleInstance(*this, GameController::Instance(engine()).taskManager))
        return;
    checkForDay();
    InitializePlayerPrefs();
    registerTimeTasks();
    // The stage and the loadout count on the current day's group, without a day advance.
    ProgressReports::of(engine()).updateTask.connect(Ref<Object>(*this), [this](int type) {
        if (DailyTaskGroup* group = getCurrentDayModel())
            group->updateTask(engine().prefs(), type);
    });
}

DailyTaskGroup* DailyTaskManager::getModelWithId(int mId) {
    for (DailyTaskGroup& group : dailyTaskGroupList)
        if (group.id == mId)
            return &group;
    return nullptr;
}

bool DailyTaskManager::wholeDaySinceDayBegan() {
    currentDate = nowMoment(engine());
    oldDate = readStoredMoment(engine(), kStartedKey);
    difference = loggedDifference(engine(), oldDate);
    return holdsWholeDay(difference);
}

bool DailyTaskManager::checkForDay() {
    Prefs& prefs = engine().prefs();
    currentDayId = prefs.getInt(kDayKey, 1);
    // Only a start without a saved time stamps one. The difference read below is then about zero,
    // so this call cannot begin another day.
    if (!prefs.hasKey(kStartedKey)) {
        storeNow(engine(), kStartedKey);
        scheduleReminder();
    }
    const bool wholeDay = wholeDaySinceDayBegan();
    DailyTaskGroup* group = getCurrentDayModel();
    // The last test compares the day number with the count of groups: with 7 groups, day 6 may
    // move on and day 7 stays.
    if (!wholeDay || !group || !group->isAllClaimed(prefs) ||
        currentDayId >= static_cast<int>(dailyTaskGroupList.size()))
        return false;
    advanceDay();
    return true;
}

void DailyTaskManager::advanceDay() {
    currentDayId = saturatingAdd(currentDayId, 1);
    // The wait restarts from now; with the old time left in place, the next check would find the
    // same whole day again.
    storeNow(engine(), kStartedKey);
    engine().prefs().setInt(kDayKey, currentDayId);
    if (DailyTaskGroup* group = getCurrentDayModel())
        group->initializeModel(engine().prefs());
    scheduleReminder();
    // Raised last, so that listeners find the new id saved and the new group already loaded.
    dayBegan.emit(currentDayId);
}

void DailyTaskManager::updateTask(int mtype) {
    DailyTaskGroup* group = getCurrentDayModel();
    if (!group)
        return;
    group->updateTask(engine().prefs(), mtype);
    // group->updateTask has just refreshed isClaimed. The clock comes last in the chain, so it is
    // read only for a claimed group that has a day after it.
    if (group->isClaimed && currentDayId < static_cast<int>(dailyTaskGroupList.size()) && wholeDaySinceDayBegan())
        advanceDay();
}

void DailyTaskManager::InitializePlayerPrefs() {
    for (DailyTaskGroup& group : dailyTaskGroupList)
        group.initializeModel(engine().prefs());
}

void DailyTaskManager::registerTimeTasks() {
    startedTime = engine().time().time;
    // The timer is given the method by name, so the two strings must stay the same.
    expose("checkForTime", &DailyTaskManager::checkForTime);
    invokeRepeating("checkForTime", kFirstCheck, kCheckPeriod);
}

// Asks whether checkForTime has anything to do. Before ten minutes of play the answer is no. After
// that, an existing open task of a reached type is enough. The span is worked out here with
// spanSince, because wholeDaySinceDayBegan would overwrite the date fields and go through the
// logged version.
bool DailyTaskManager::timeCheckChanges(bool tenMinutes, bool twentyMinutes) {
    DailyTaskGroup* group = getCurrentDayModel();
    if (!group || (!tenMinutes && !twentyMinutes))
        return false;
    auto counts = [group](int type) {
        const TaskModel* task = group->getModelWithType(type);
        return task && !task->isCompleted;
    };
    if ((tenMinutes && counts(kTenMinutesType)) || (twentyMinutes && counts(kTwentyMinutesType)))
        return true;
    // Counting nothing, the check still begins the next day of a claimed group once a whole
    // day has passed.
    return group->isAllClaimed(engine().prefs()) && currentDayId < static_cast<int>(dailyTaskGroupList.size()) &&
           holdsWholeDay(spanSince(readStoredMoment(engine(), kStartedKey), nowMoment(engine())));
}

void DailyTaskManager::checkForTime() {
    // Game time: the counter pauses with the game and restarts with every launch.
    const double elapsed = engine().time().time - startedTime;
    // Both are true once twenty minutes have passed, so a late check still serves the ten-minute
    // task too.
    const bool tenMinutes = elapsed >= 600.0 - kTimeSlack;
    const bool twentyMinutes = elapsed >= 1200.0 - kTimeSlack;
    // It runs every 20 s in every scene for the whole run: a check that would change
    // nothing is silent, so an idle day leaves no lines.
    if (!timeCheckChanges(tenMinutes, twentyMinutes))
        return;
    Debug::log("oldDate: " + std::to_string(startedTime));
    Debug::log("Difference: " + std::to_string(static_cast<long long>(elapsed)));
    if (tenMinutes)
        updateTask(kTenMinutesType);
    if (twentyMinutes)
        updateTask(kTwentyMinutesType);
}

void DailyTaskManager::scheduleReminder() {
    scheduleDailyReminder(engine(), Constants::DAILYTASK_NOTIFICATION_ID, "Daily Task", "Complete the tasks to get free gifts");
}

} // namespace vexo
