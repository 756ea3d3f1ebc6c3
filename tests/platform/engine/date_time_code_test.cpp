/*
 * Checks the conversion between a clock moment and a signed 64-bit code, the decimal text of that
 * code, and the duration helpers beside it. Moments are built from Unix seconds, encoded, compared
 * with tick counts and read back through the text. The last test changes the time zone around one
 * moment to show which output depends on it.
 */
#include "platform/engine/date_time_code.h"

#include <string>

#include <gtest/gtest.h>

#include "support/zone_scope.h"

namespace vexo {
namespace {

using namespace std::chrono;
using namespace DateTimeCode;
using test::ZoneScope;

TimePoint at(int64_t unixSeconds) { return TimePoint(duration_cast<system_clock::duration>(seconds(unixSeconds))); }

TEST(DateTimeCode, TheCodeIsUtcTicksSinceYearOneWithTheLocalBitSoTheTextIsNegative) {
    struct Case {
        int64_t unixSeconds;
        int64_t ticks;
    };
    // The last row is a literal, so it would expose a wrong kUnixEpochTicks, which the other rows
    // take from the header: 63'082'281'600 seconds since year one, at 10'000'000 ticks each.
    const Case cases[] = {
        {0, kUnixEpochTicks},
        {1'798'070'400, kUnixEpochTicks + 1'798'070'400LL * kTicksPerSecond}, // 2026-12-24 00:00 UTC
        {946'684'800, 630'822'816'000'000'000},                                // 2000-01-01 00:00 UTC
    };
    for (const Case& c : cases) {
        const int64_t code = encode(at(c.unixSeconds));
        EXPECT_LT(code, 0) << c.unixSeconds;
        // Masking is done on the unsigned pattern; with the local bit gone, the plain tick count
        // is left.
        EXPECT_EQ(static_cast<uint64_t>(code) & ~kLocalBit, static_cast<uint64_t>(c.ticks)) << c.unixSeconds;
        EXPECT_EQ(text(at(c.unixSeconds)), std::to_string(code));
        EXPECT_EQ(parse(text(at(c.unixSeconds))), at(c.unixSeconds)) << "read back";
    }
}

TEST(DateTimeCode, ACodeWithoutTheLocalBitReadsTheSameMoment) {
    const TimePoint moment = at(1'798'070'400);
    const int64_t utcOnly = static_cast<int64_t>(static_cast<uint64_t>(encode(moment)) & ~kLocalBit);
    EXPECT_EQ(decode(utcOnly), moment);
}

TEST(DateTimeCode, TextsThatAreNoCodeAreRefused) {
    // The last two fit a signed 64-bit integer, so they are refused for their range:
    // 3155378976000000000 is the first tick after year 9999.
    for (const char* bad : {"", "abc", "12x", " 12", "-", "99999999999999999999999", "9223372036854775807",
                            "3155378976000000000"})
        EXPECT_FALSE(parse(bad).has_value()) << '"' << bad << '"';
}

TEST(DateTimeCode, AWholeDayIsTwentyFourHoursTruncatedTowardsZero) {
    struct Case {
        system_clock::duration span;
        int64_t days;
    };
    // Minus 23 hours gives 0, where rounding down would give -1.
    const Case cases[] = {
        {hours(23) + minutes(59) + seconds(59), 0}, {hours(24), 1},  {hours(24 * 10 + 5), 10},
        {-hours(24), -1},                           {-hours(23), 0}, {system_clock::duration(0), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeDays(c.span), c.days) << duration_cast<seconds>(c.span).count();
    EXPECT_EQ(secondsPart(hours(1) + seconds(42)), 42);
    EXPECT_EQ(totalSeconds(hours(1) + seconds(42)), 3642);
}

TEST(DateTimeCode, LocalTimeFollowsTheZoneWhileTheStoredCodeDoesNot) {
    const TimePoint moment = at(1'798'070'400); // 2026-12-24 00:00 UTC
    std::string inUtc, inTokyo, codeUtc, codeTokyo;
    {
        ZoneScope zone("UTC0");
        inUtc = localText(moment);
        codeUtc = text(moment);
    }
    {
        // POSIX zone texts count westwards, so -9 means nine hours ahead of UTC.
        ZoneScope zone("JST-9");
        inTokyo = localText(moment);
        codeTokyo = text(moment);
    }
    EXPECT_EQ(inUtc, "2026-12-24 00:00:00");
    EXPECT_EQ(inTokyo, "2026-12-24 09:00:00");
    EXPECT_EQ(codeUtc, codeTokyo);
}

} // namespace
} // namespace vexo
