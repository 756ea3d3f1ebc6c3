#pragma once
// The moments the daily features keep in the stored preferences ("DailyBonusTime",
// "DailyLoginTime", "DailyTaskStartedTime"), all through the engine's wall clock, so a
// test or the driver can move "now" by a day.
#include <chrono>
#include <string_view>

#include "platform/engine/date_time_code.h"

namespace vexo {

class Engine;

using Moment = WallClock::TimePoint;
using TimeSpan = std::chrono::system_clock::duration;

Moment nowMoment(Engine& engine);
// The stored moment; an absent key reads as now, and so does an unreadable one (with a log
// line naming the key), which makes its day wait a whole day again rather than pay early.
Moment readStoredMoment(Engine& engine, std::string_view key);
void storeNow(Engine& engine, std::string_view key);
// now − `oldDate`, logged as "oldDate: " and "Difference: " (the seconds part).
TimeSpan loggedDifference(Engine& engine, Moment oldDate);
// `span` holds at least one whole day.
inline bool holdsWholeDay(TimeSpan span) { return DateTimeCode::wholeDays(span) >= 1; }

// Schedules a daily reminder 86,400 s ahead through the hub's notification manager;
// skipped when the manager is absent.
void scheduleDailyReminder(int id, const char* title, const char* text);

} // namespace vexo
