// Every daily feature under every fault of the clock: nothing crashes, no reward is taken
// twice within one whole day, and the next one comes when a whole day has passed.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/date_time_code.h"
#include "retention/daily_bonus_manager.h"
#include "retention/daily_login_manager.h"
#include "retention/daily_task_manager.h"
#include "retention/retention_device.h"

namespace vexo {
namespace {

using namespace test;
using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;
using Span = std::chrono::system_clock::duration;

// The zones as POSIX rules, so the cases hold on a machine without a zone database.
constexpr const char* kUtc = "UTC0";
constexpr const char* kKiritimati = "<+14>-14";
constexpr const char* kLosAngeles = "PST8PDT,M3.2.0,M11.1.0";
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

constexpr const char* kResetLine = "storing now in its place";

struct Feature {
    const char* name;
    const char* timeKey;
    // The day counter, moved on by each reward (the daily tasks: by each day they open).
    const char* dayKey;
    // Whether the first start offers a reward (the daily tasks begin their first day instead).
    bool paysAtFirstStart;
    // Checks the way a running game does (the bonus opener, the spin and task screens) and
    // takes the reward when one is offered.
    std::function<void(Device&)> takeOffered;
};

int rewardsTaken(Device& d, const Feature& f) { return d.prefs().getInt(f.dayKey, 1) - 1; }

void finishToday(Device& d) {
    DailyTaskGroup* group = d.hub().taskManager->getCurrentDayModel();
    ASSERT_NE(group, nullptr);
    for (TaskModel& task : group->dailyTaskModelsList) {
        task.setProgress(d.prefs(), task.totalSteps);
        task.markComplete(d.prefs());
        task.setClaimed(d.prefs());
    }
    group->isAllClaimed(d.prefs());
}

const Feature kFeatures[] = {
    {"daily bonus", DailyBonusManager::kTimeKey, DailyBonusManager::kDayKey, true,
     [](Device& d) {
         DailyBonusManager& bonus = *d.hub().dailyBonusManager;
         if (!bonus.bonusReady && bonus.dayHasCome())
             bonus.checkForDay();
         if (bonus.bonusReady)
             bonus.UpdateNextDay();
     }},
    {"free spin", DailyLoginManager::kTimeKey, DailyLoginManager::kDayKey, true,
     [](Device& d) {
         DailyLoginManager& login = *d.hub().dailyLoginManager;
         if (!login.isSpinAvailable)
             login.checkForDay();
         if (login.isSpinAvailable)
             login.UpdateNextDay();
     }},
    {"daily tasks", DailyTaskManager::kStartedKey, DailyTaskManager::kDayKey, false,
     [](Device& d) {
         finishToday(d);
         d.hub().taskManager->checkForDay();
     }},
};

sys_days date(int y, unsigned m, unsigned d) {
    return sys_days(std::chrono::year(y) / std::chrono::month(m) / std::chrono::day(d));
}

void storeMoment(Device& d, const Feature& f, DateTimeCode::TimePoint at) {
    d.prefs().setString(f.timeKey, DateTimeCode::text(at));
}

long localOffset(Device& d) { return WallClock::localOffsetSeconds(d.engine().clock().now()); }

struct Fault {
    const char* name;
    // The zone and the clock's moment while the first reward is taken (nullptr, nullopt: as they are).
    const char* zoneBefore;
    std::optional<DateTimeCode::TimePoint> startAt;
    // The zone from the fault on.
    const char* zoneAfter;
    // Runs after the first reward.
    std::function<void(Device&, const Feature&)> apply;
    bool paysAtOnce;
    // From the fault to the next reward (a day after the one at once, when it pays at once).
    Span nextAfter;
    // The stored moment is damaged or lies too far ahead to be waited for: stored again as
    // now, logged once.
    bool resetsStoredMoment = false;
};

// In Berlin from 00:30 UTC of `day`, half an hour before its clocks change, an hour on
// across the change.
Fault summerTimeChange(const char* name, sys_days day, long offsetBefore, long offsetAfter) {
    return {name, kBerlin, day + minutes(30), nullptr,
            [=](Device& d, const Feature&) {
                EXPECT_EQ(localOffset(d), offsetBefore);
                d.advance(hours(1));
                EXPECT_EQ(localOffset(d), offsetAfter);
            },
            false, hours(23)};
}

const Fault kFaults[] = {
    {"clock +24 h", nullptr, std::nullopt, nullptr, [](Device& d, const Feature&) { d.advance(hours(24)); }, true,
     hours(24)},
    {"clock -1 h", nullptr, std::nullopt, nullptr, [](Device& d, const Feature&) { d.advance(-hours(1)); }, false,
     hours(25)},
    {"clock -3 s", nullptr, std::nullopt, nullptr, [](Device& d, const Feature&) { d.advance(-seconds(3)); }, false,
     hours(24) + seconds(3)},
    // In +14, ten hours after a reward taken in UTC, local time reads a whole day later.
    {"zone UTC to +14", kUtc, std::nullopt, kKiritimati, [](Device& d, const Feature&) { d.advance(hours(10)); },
     false, hours(14)},
    // Local time falls back 21 or 22 hours: a day later it reads two or three hours after the reward.
    {"zone +14 to Los Angeles", kKiritimati, std::nullopt, kLosAngeles, [](Device&, const Feature&) {}, false,
     hours(24)},
    // 00:30 UTC is 01:30 in Berlin, half an hour before the clocks go forward; 23 hours
    // after the switch local time reads a whole day and an hour later.
    summerTimeChange("summer time begins", date(2027, 3, 28), 3600, 7200),
    // 02:30 in Berlin, half an hour before the clocks go back; an hour later it is 02:30 again.
    summerTimeChange("summer time ends", date(2027, 10, 31), 7200, 3600),
    {"stored moment a day and a half ahead", nullptr, std::nullopt, nullptr,
     [](Device& d, const Feature& f) { storeMoment(d, f, d.engine().clock().now() + hours(36)); }, false,
     hours(24 + 36)},
    {"stored moment a week ahead", nullptr, std::nullopt, nullptr,
     [](Device& d, const Feature& f) { storeMoment(d, f, d.engine().clock().now() + days(7)); }, false, hours(24),
     true},
    {"stored moment at the clock's last second", nullptr, std::nullopt, nullptr,
     [](Device& d, const Feature& f) {
         storeMoment(d, f, std::chrono::floor<seconds>(DateTimeCode::TimePoint::max()));
     },
     false, hours(24), true},
    // Read as now, and the day comes a whole day after it was found, not never.
    {"stored moment unreadable", nullptr, std::nullopt, nullptr,
     [](Device& d, const Feature& f) { d.prefs().setString(f.timeKey, "yesterday"); }, false, hours(24), true},
    {"stored moment missing", nullptr, std::nullopt, nullptr,
     [](Device& d, const Feature& f) { d.prefs().deleteKey(f.timeKey); }, false, hours(24)},
    // Further back than a time span reaches: long ago is more than a day.
    {"stored moment at the clock's first second", nullptr, std::nullopt, nullptr,
     [](Device& d, const Feature& f) {
         storeMoment(d, f, std::chrono::ceil<seconds>(DateTimeCode::TimePoint::min()));
     },
     true, hours(24)},
};

// Each case runs twice: with a new launch after the fault, and in the run that saw it.
TEST(ClockFaults, EveryDailyFeaturePaysOncePerWholeDayWhateverTheClockDoes) {
    for (const Fault& fault : kFaults) {
        for (const Feature& feature : kFeatures) {
            for (const bool relaunch : {true, false}) {
                SCOPED_TRACE(std::string(feature.name) + ", " + fault.name +
                             (relaunch ? ", new launch" : ", same run"));
                Device d;
                std::unique_ptr<ZoneScope> zone;
                if (fault.zoneBefore)
                    zone = std::make_unique<ZoneScope>(fault.zoneBefore);
                if (fault.startAt)
                    d.setNow(*fault.startAt);
                d.launch();
                const auto take = [&](int expected, const char* when) {
                    feature.takeOffered(d);
                    EXPECT_EQ(rewardsTaken(d, feature), expected) << when;
                };
                int taken = feature.paysAtFirstStart ? 1 : 0;
                take(taken, "the first start");

                if (fault.zoneAfter) {
                    zone.reset();
                    zone = std::make_unique<ZoneScope>(fault.zoneAfter);
                }
                fault.apply(d, feature);
                if (relaunch)
                    d.launch();
                taken += fault.paysAtOnce ? 1 : 0;
                take(taken, "right after the fault");
                take(taken, "twice in one day");
                EXPECT_EQ(d.loggedCount(kResetLine), fault.resetsStoredMoment ? 1 : 0);

                d.advance(fault.nextAfter - minutes(1));
                take(taken, "a minute before the next day");
                d.advance(minutes(1));
                take(++taken, "the next day");
                take(taken, "twice on the next day");

                d.launch();
                take(taken, "again at a new start");
                EXPECT_EQ(d.loggedCount(kResetLine), 0) << "the reset is logged once";
            }
        }
    }
}

} // namespace
} // namespace vexo
