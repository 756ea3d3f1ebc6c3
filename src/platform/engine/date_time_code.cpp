/*
 * Turns system clock moments into a stored 64-bit tick code and back, and splits time spans into
 * days and seconds. Writing goes from text through encode to ticksOf; reading goes from parse to
 * decode, and both of those refuse bad input with nullopt.
 */
#include "platform/engine/date_time_code.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace vexo::DateTimeCode {

namespace {
using std::chrono::system_clock;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

int64_t ticksOf(TimePoint at) {
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(at.time_since_epoch()).count();
}
} // namespace

// The moment 1 January 1970 has 621355968000000000 ticks; with the top bit set its code is
// -8602016068854775808.
int64_t encode(TimePoint at) { return static_cast<int64_t>(static_cast<uint64_t>(ticksOf(at)) | kLocalBit); }

std::optional<TimePoint> decode(int64_t code) {
    // The mark is dropped unread, so a code without it decodes to the same moment.
    const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(code) & ~kLocalBit);
    if (ticks < 0 || ticks > kMaxTicks)
        return std::nullopt;
    // The system clock's own range ends long before year 9999 on some builds (nanosecond
    // ticks reach 2262), so a code past it is refused rather than overflowing.
    const int64_t sinceEpoch = ticks - kUnixEpochTicks;
    const auto limit = std::chrono::duration_cast<Ticks>(system_clock::duration::max()).count();
    if (sinceEpoch > limit || sinceEpoch < -limit)
        return std::nullopt;
    return TimePoint(std::chrono::duration_cast<system_clock::duration>(Ticks(sinceEpoch)));
}

std::string text(TimePoint at) { return std::to_string(encode(at)); }

std::optional<TimePoint> parse(std::string_view stored) {
    int64_t code = 0;
    const char* end = stored.data() + stored.size();
    auto [ptr, ec] = std::from_chars(stored.data(), end, code);
    // from_chars stops at the first character it can't use, so "12x" would pass without the ptr
    // check.
    if (stored.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return decode(code);
}

int64_t wholeDays(system_clock::duration span) {
    return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<86400>>>(span).count();
}

int64_t totalSeconds(system_clock::duration span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

// 61 seconds give 1 and -61 give -1: % keeps the sign of its left side.
int64_t secondsPart(system_clock::duration span) { return totalSeconds(span) % 60; }

std::string localText(TimePoint at) {
    const std::time_t t = system_clock::to_time_t(at);
    std::tm local{};
    // localtime_r need not look at TZ by itself, so tzset comes first.
    tzset();
    if (!localtime_r(&t, &local))
        return std::to_string(static_cast<long long>(t));
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &local);
    return out;
}

} // namespace vexo::DateTimeCode
