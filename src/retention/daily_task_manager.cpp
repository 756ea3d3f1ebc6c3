#include "retention/daily_task_manager.h"

#include "core/constants.h"
#include "core/game_controller.h"
#include "core/progress_reports.h"
#include "core/single_instance.h"

namespace vexo {

bool DailyTaskManager::isCreated(Engine& engine) { return vexo::isCreated<DailyTaskManager>(engine); }

void DailyTaskManager::awake() {
    field("currentDayId", currentDayId, Access::ReadOnly);
    if (!claimSingleInstance(*this, GameController::Instance(engine()).taskManager))
        return;
    checkForDay();
    InitializePlayerPrefs();
    registerTimeTasks();
    // The stage and the loadout count on the current day's group, without a day advance.
    ProgressReports::of(engine()).updateTask.set(*this, [this](int type) {
        if (DailyTaskGroup* group = getCurrentDayModel())
            group->updateTask(engine().prefs(), type);
    });
}

void DailyTaskManager::onDestroy() { ProgressReports::of(engine()).updateTask.clear(*this); }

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
    if (!prefs.hasKey(kStartedKey)) {
        storeNow(engine(), kStartedKey);
        scheduleReminder();
    }
    const bool wholeDay = wholeDaySinceDayBegan();
    DailyTaskGroup* group = getCurrentDayModel();
    if (!wholeDay || !group || !group->isAllClaimed(prefs) ||
        currentDayId >= static_cast<int>(dailyTaskGroupList.size()))
        return false;
    advanceDay();
    return true;
}

void DailyTaskManager::advanceDay() {
    currentDayId += 1;
    storeNow(engine(), kStartedKey);
    engine().prefs().setInt(kDayKey, currentDayId);
    if (DailyTaskGroup* group = getCurrentDayModel())
        group->initializeModel(engine().prefs());
    scheduleReminder();
    dayBegan.emit(currentDayId);
}

void DailyTaskManager::updateTask(int mtype) {
    DailyTaskGroup* group = getCurrentDayModel();
    if (!group)
        return;
    group->updateTask(engine().prefs(), mtype);
    if (group->isClaimed && currentDayId < static_cast<int>(dailyTaskGroupList.size()) && wholeDaySinceDayBegan())
        advanceDay();
}

void DailyTaskManager::InitializePlayerPrefs() {
    for (DailyTaskGroup& group : dailyTaskGroupList)
        group.initializeModel(engine().prefs());
}

void DailyTaskManager::registerTimeTasks() {
    startedTime = engine().time().time;
    expose("checkForTime", &DailyTaskManager::checkForTime);
    invokeRepeating("checkForTime", kFirstCheck, kCheckPeriod);
}

void DailyTaskManager::checkForTime() {
    // Game time: the counter pauses with the game and restarts with every launch.
    const double elapsed = engine().time().time - startedTime;
    Debug::log("oldDate: " + std::to_string(startedTime));
    Debug::log("Difference: " + std::to_string(static_cast<long long>(elapsed)));
    if (elapsed >= 600.0 - kTimeSlack)
        updateTask(kTenMinutesType);
    if (elapsed >= 1200.0 - kTimeSlack)
        updateTask(kTwentyMinutesType);
}

void DailyTaskManager::scheduleReminder() {
    scheduleDailyReminder(engine(), Constants::DAILYTASK_NOTIFICATION_ID, "Daily Task", "Complete the tasks to get free gifts");
}

} // namespace vexo
