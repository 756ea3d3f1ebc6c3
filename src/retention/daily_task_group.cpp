/*
 * Loads one day's tasks from the prefs and counts steps on them, recomputing the completed and
 * claimed flags after each so that callers can read them at once.
 */
#include "retention/daily_task_group.h"

#include "platform/base/log.h"

namespace vexo {

void DailyTaskGroup::initializeModel(Prefs& prefs) {
    // Set first, since both checks below compare their count with it; while it is 0 they come out
    // true, as they do for an empty list.
    totalTasks = static_cast<int32_t>(dailyTaskModelsList.size());
    for (TaskModel& task : dailyTaskModelsList)
        task.initializeModel(prefs, id);
    isTasksCompleted(prefs);
    isAllClaimed(prefs);
}

void DailyTaskGroup::updateTask(Prefs& prefs, int32_t mType) {
    if (TaskModel* task = getModelWithType(mType))
        task->updateTaskModel(prefs, mType);
    else
        Debug::log("VEXO :: update model type not exist");
    isTasksCompleted(prefs);
    isAllClaimed(prefs);
}

bool DailyTaskGroup::isTasksCompleted(Prefs& prefs) {
    int32_t count = 0;
    // Counting stops at the first open task: done, open, done gives a currentTaskCount of 1, not
    // 2.
    for (TaskModel& task : dailyTaskModelsList) {
        if (!task.isTaskCompleted(prefs))
            break;
        ++count;
    }
    currentTaskCount = count;
    return isCompleted = count >= totalTasks;
}

bool DailyTaskGroup::isAllClaimed(Prefs& prefs) {
    int32_t count = 0;
    for (TaskModel& task : dailyTaskModelsList) {
        if (!task.getIsClaimed(prefs))
            break;
        ++count;
    }
    isClaimed = count >= totalTasks;
    Debug::log("claim count " + std::to_string(count) + "  status : " + (isClaimed ? "True" : "False"));
    return isClaimed;
}

// The pointer leads into the list itself, so it holds only until the list is resized. Null means
// no task has that type.
TaskModel* DailyTaskGroup::getModelWithType(int32_t mType) {
    for (TaskModel& task : dailyTaskModelsList)
        if (task.type == mType)
            return &task;
    return nullptr;
}

} // namespace vexo
