#pragma once
// One daily task: counts steps of one event type and, once complete, may be claimed for
// cash and coins. Progress and marks live in the stored preferences under
// "Day" + day + "Task" + id + suffix.
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

class Prefs;

struct TaskModel {
    std::string name;
    int32_t dayId = 0;
    int32_t id = 0;
    int32_t type = 0;
    std::string details;
    int32_t totalSteps = 0;
    int32_t currentStep = 0;
    std::vector<int32_t> rewardType; // 0 cash, 1 coins
    bool isCompleted = false;
    bool isClaimed = false;

    std::string key(const char* suffix) const;

    void initializeModel(Prefs& prefs, int32_t dayIdRef);
    void updateTaskModel(Prefs& prefs, int32_t reftype);
    void markComplete(Prefs& prefs);
    int32_t getProgress(Prefs& prefs);
    void setProgress(Prefs& prefs, int32_t p);
    bool isTaskCompleted(Prefs& prefs);
    bool getIsClaimed(Prefs& prefs);
    // Stores the claim; the caller recomputes its group's claim count.
    void setClaimed(Prefs& prefs);
};

} // namespace vexo
