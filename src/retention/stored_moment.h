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

// How far ahead of the clock a stored moment is kept. A clock set back a little (a zone set
// wrong is at most 26 hours off, summer time one hour) or set back a day or two on purpose
// keeps it, so the day waits past it and a clock put right again pays nothing twice. One
// further ahead came from a clock far ahead or is damaged; waiting for it could take years.
inline constexpr TimeSpan kFurthestAheadKept = std::chrono::hours(24 * 3);

Moment nowMoment(Engine& engine);
// The stored moment. An absent key reads as now, and so do an unreadable one and one more
// than kFurthestAheadKept ahead (with a line naming the key); each is stored again as now,
// so its day comes a whole day after it was found: not early, and not never.
Moment readStoredMoment(Engine& engine, std::string_view key);
void storeNow(Engine& engine, std::string_view key);
// `now` − `then`, held at the span's limits: two moments the clock can hold may lie further
// apart than a span can say (a stored moment of 1700 seen from 2026).
TimeSpan spanSince(Moment then, Moment now);
// now − `oldDate`, logged as "oldDate: " and "Difference: " (the seconds part).
TimeSpan loggedDifference(Engine& engine, Moment oldDate);
// `span` holds at least one whole day.
inline bool holdsWholeDay(TimeSpan span) { return DateTimeCode::wholeDays(span) >= 1; }

// Schedules a daily reminder 86,400 s ahead through the hub's notification manager;
// skipped when the manager is absent.
void scheduleDailyReminder(Engine& engine, int id, const char* title, const char* text);

} // namespace vexo
