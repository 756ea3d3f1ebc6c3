#pragma once
// The daily tasks: one group per day, the current day, and the in-app time counter. The
// next day's group opens only when every task of the current day is claimed and a whole
// day has passed since the current day began. In the hub as `taskManager`.
#include <vector>

#include "platform/base/signal.h"
#include "platform/engine/engine.h"
#include "retention/daily_task_group.h"
#include "retention/stored_moment.h"

namespace vexo {

class DailyTaskManager : public Component {
public:
    static constexpr const char* kDayKey = "DailyTaskDay";
    static constexpr const char* kStartedKey = "DailyTaskStartedTime";
    static constexpr float kFirstCheck = 10.0f;
    static constexpr float kCheckPeriod = 20.0f;
    static constexpr int kTenMinutesType = 1;
    static constexpr int kTwentyMinutesType = 8;

    std::vector<DailyTaskGroup> dailyTaskGroupList;
    int currentDayId = 1;
    Moment currentDate{};
    Moment oldDate{};
    TimeSpan difference{};
    // This launch's start; the time counter runs on game time from it.
    double startedTime = 0.0;
    // Raised with the new day's id whenever a day begins, whoever moved it on.
    Signal<int> dayBegan;

    static bool isCreated(Engine& engine);
    void awake() override;

    DailyTaskGroup* getCurrentDayModel() { return getModelWithId(currentDayId); }
    DailyTaskGroup* getModelWithId(int mId);
    void updateTask(int mtype);
    bool checkForDay();
    void InitializePlayerPrefs();
    void registerTimeTasks();
    void checkForTime();

private:
    bool wholeDaySinceDayBegan();
    // Whether the time check would count a step or begin a day (else it stays silent).
    bool timeCheckChanges(bool tenMinutes, bool twentyMinutes);
    void advanceDay();
    void scheduleReminder();
};

} // namespace vexo
