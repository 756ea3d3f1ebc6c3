#pragma once
// The authored values of the retention features, from resources/content/: the daily bonus
// calendar ("daily_bonus"), the prize wheel ("wheel"), the daily task groups
// ("daily_tasks") and the achievements ("achievements"). A bad entry is logged with its
// file and place and left out; the rest is kept.
#include <vector>

#include "retention/achievement_model.h"
#include "retention/bonus_item.h"
#include "retention/daily_bonus_reward_item.h"
#include "retention/daily_task_group.h"
#include "retention/wheel_prize.h"

namespace vexo {

class JsonValue;

std::vector<DailyBonusRewardItem> readBonusCalendar(const JsonValue& root);
// The wheel as authored: its prizes, and its segments, each naming one of them. Without a
// prize that reads, the built-in prizes serve.
struct WheelContent {
    std::vector<WheelPrize> prizes;
    std::vector<BonusItem> segments;
};
WheelContent readWheel(const JsonValue& root);
// Each task gets its group's day id and each group its task count, as loading would set.
std::vector<DailyTaskGroup> readTaskGroups(const JsonValue& root);
std::vector<AchievementModel> readAchievements(const JsonValue& root);

} // namespace vexo
