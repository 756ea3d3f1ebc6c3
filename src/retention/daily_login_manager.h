#pragma once
// The free spin of the daily login wheel: one per whole day since the last claim, kept
// across launches. In the hub as `dailyLoginManager`.
#include <string>

#include "platform/engine/engine.h"
#include "retention/stored_moment.h"

namespace vexo {

class DailyLoginManager : public Component {
public:
    static constexpr const char* kStartedKey = "DailyLoginStarted";
    static constexpr const char* kTimeKey = "DailyLoginTime";
    static constexpr const char* kDayKey = "DailyLoginDay";
    static std::string claimKey(int day) { return std::string(kDayKey) + std::to_string(day) + "isClaimed"; }
    static constexpr int kAchievementDay = 4;
    static constexpr int kPlatformAchievement = 3;

    int currentDay = 1;
    bool isClaimed = false;
    bool isSpinAvailable = false;
    Moment currentDate{};
    Moment oldDate{};
    TimeSpan difference{};

    static bool isCreated(Engine& engine);
    void awake() override;

    void initialize();
    // Decides whether the free spin is available: on the first start at once; later when
    // the login day's spin is unused and either no spin was ever claimed or a whole day has
    // passed since the last claim. A clock set back never makes a day.
    void checkForDay();
    void UpdateNextDay();
    void consumeTodaysBonus();

private:
    void scheduleReminder();
};

} // namespace vexo
