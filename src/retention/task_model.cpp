/*
 * Counts a daily task's steps and keeps the count and marks in the preferences. initializeModel
 * comes first: it sets the day, which is part of each key, and loads the values that
 * updateTaskModel goes on from. Completion and claim are separate marks, and the claim is set from
 * outside through setClaimed.
 */
#include "retention/task_model.h"

#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/base/saturating.h"

namespace vexo {

// Day 2, task 3 and "progress" give "Day2Task3progress". A change to this format would lose the
// progress players have stored.
std::string TaskModel::key(const char* suffix) const {
    return "Day" + std::to_string(dayId) + "Task" + std::to_string(id) + suffix;
}

void TaskModel::initializeModel(Prefs& prefs, int32_t dayIdRef) {
    // Has to come before the reads below, as key() uses it.
    dayId = dayIdRef;
    currentStep = prefs.getInt(key("progress"), 0);
    isCompleted = prefs.getInt(key("isCompleted"), 0) != 0;
    isClaimed = prefs.getInt(key("isClaimed"), 0) != 0;
}

void TaskModel::updateTaskModel(Prefs& prefs, int32_t reftype) {
    if (reftype != type)
        return;
    if (isCompleted) {
        Debug::log(key("") + " already Completed");
        return;
    }
    // Holds at the largest int32_t instead of wrapping to a negative count.
    currentStep = saturatingAdd(currentStep, 1);
    setProgress(prefs, currentStep);
    Debug::log(" p : " + std::to_string(getProgress(prefs)));
    // Equality: a stored count above the steps (definitions changed since) never completes.
    if (currentStep == totalSteps)
        markComplete(prefs);
}

void TaskModel::markComplete(Prefs& prefs) {
    isCompleted = true;
    prefs.setInt(key("isCompleted"), 1);
}

// The getters also overwrite the cached field with the stored value, so a change made only in
// memory is lost when one is called.
int32_t TaskModel::getProgress(Prefs& prefs) { return currentStep = prefs.getInt(key("progress"), 0); }
void TaskModel::setProgress(Prefs& prefs, int32_t p) { prefs.setInt(key("progress"), p); }
bool TaskModel::isTaskCompleted(Prefs& prefs) { return isCompleted = prefs.getInt(key("isCompleted"), 0) != 0; }
bool TaskModel::getIsClaimed(Prefs& prefs) { return isClaimed = prefs.getInt(key("isClaimed"), 0) != 0; }

void TaskModel::setClaimed(Prefs& prefs) {
    prefs.setInt(key("isClaimed"), 1);
    isClaimed = true;
    getIsClaimed(prefs);
}

} // namespace vexo
