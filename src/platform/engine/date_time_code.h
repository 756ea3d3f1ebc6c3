#pragma once
// The stored form of a moment that the daily features keep between launches: the decimal
// text of a signed 64-bit code, UTC ticks of 100 ns since 1 January of year 1 with the top
// bit marking that the moment came from local time (so the text is a negative number).
//
//   prefs.setString("DailyBonusTime", DateTimeCode::text(clock.now()));
//   auto then = DateTimeCode::parse(prefs.getString("DailyBonusTime"));   // nullopt: bad text
//   if (DateTimeCode::wholeDays(clock.now() - *then) >= 1) ...
//
// The code is UTC underneath, so a change of time zone moves no stored moment; local time
// (the system's zone, TZ honoured) is only how a moment is shown.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/wall_clock.h"

namespace vexo::DateTimeCode {

using TimePoint = WallClock::TimePoint;

inline constexpr int64_t kTicksPerSecond = 10'000'000;
// Ticks from 1 January of year 1 to 1 January 1970.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 31 December 9999, the end of the code's calendar.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
inline constexpr uint64_t kLocalBit = uint64_t{1} << 63;

// The code of `at`, marked as local time.
int64_t encode(TimePoint at);
// The moment of a code; nullopt when its ticks lie outside years 1 to 9999 (clamped to the
// range the system clock can hold).
std::optional<TimePoint> decode(int64_t code);

std::string text(TimePoint at);
// nullopt for anything but the decimal text of a valid code.
std::optional<TimePoint> parse(std::string_view stored);

// Whole 24-hour days in `span`, truncated towards zero: negative spans (a clock set back)
// give zero or less, never a day.
int64_t wholeDays(std::chrono::system_clock::duration span);
// The seconds component (0 to 59, signed like the span), as a time span shows it.
int64_t secondsPart(std::chrono::system_clock::duration span);
int64_t totalSeconds(std::chrono::system_clock::duration span);

// `at` in local time, "2026-12-23 14:09:50".
std::string localText(TimePoint at);

} // namespace vexo::DateTimeCode
