#pragma once
// The daily bonus calendar: the current day, whether its reward may be collected now, and
// the collection that advances it. The calendar moves only by collections, never by the
// clock, and ends after its last configured day. In the hub as `dailyBonusManager`.
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "retention/daily_bonus_reward_item.h"
#include "retention/stored_moment.h"

namespace vexo {

class DailyBonusManager : public Component {
public:
    static constexpr const char* kStartedKey = "DailyBonusStarted";
    static constexpr const char* kDayKey = "DailyBonusDay";
    static constexpr const char* kTimeKey = "DailyBonusTime";
    static std::string claimKey(int day) { return std::string(kDayKey) + std::to_string(day) + "isclaimed"; }

    int currentDay = 1;
    bool isClaimed = false;
    Moment currentDate{};
    Moment oldDate{};
    TimeSpan difference{};
    bool bonusReady = false;
    std::vector<DailyBonusRewardItem> rewardItemsList;

    static bool isCreated(Engine& engine);
    void awake() override;

    void checkForDay();
    // Whether a check now would find a whole day since the last collection; it logs only
    // when it puts right a damaged stored moment.
    bool dayHasCome();
    // The first entry of that day, or nullptr.
    const DailyBonusRewardItem* getItemByDay(int day) const;
    void UpdateNextDay();
    void markStarted();
};

} // namespace vexo
