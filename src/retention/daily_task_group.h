#pragma once
// One day of daily tasks.
#include <cstdint>
#include <string>
#include <vector>

#include "retention/task_model.h"

namespace vexo {

class Prefs;

struct DailyTaskGroup {
    std::vector<TaskModel> dailyTaskModelsList;
    std::string name;
    int32_t id = 0;
    std::string details;
    int32_t totalTasks = 0;
    int32_t currentTaskCount = 0;
    int32_t rewardType = 0;
    bool isCompleted = false;
    bool isClaimed = false;

    void initializeModel(Prefs& prefs);
    // The first task of that type counts one step.
    void updateTask(Prefs& prefs, int32_t mType);
    // Leading completed tasks; true when all are.
    bool isTasksCompleted(Prefs& prefs);
    bool isAllClaimed(Prefs& prefs);
    TaskModel* getModelWithType(int32_t mType);
};

} // namespace vexo
