/*
 * Keeps the number of the login day in the prefs and decides when the free spin may be used. Awake
 * loads the saved day, then checks the stored time against the clock. Using the spin marks the day
 * claimed, moves to the next day and restarts the wait. The fields mirror the prefs, so initialize
 * has to run before checkForDay reads them.
 */
#include "retention/daily_login_manager.h"

#include "core/constants.h"
#include "core/game_controller.h"
#include "core/progress_reports.h"
#include "core/single_instance.h"
#include "platform/base/saturating.h"

namespace vexo {

bool DailyLoginManager::isCreated(Engine& engine) { return vexo::isCreated<DailyLoginManager>(engine); }

void DailyLoginManager::awake() {
    field("currentDay", currentDay, Access::ReadOnly);
    field("isSpinAvailable", isSpinAvailable, Access::ReadOnly);
    if (!claimSingleInstance(*this, GameController::Instance(engine()).dailyLoginManager))
        return;
    initialize();
    checkForDay();
}

void DailyLoginManager::initialize() {
    Prefs& prefs = engine().prefs();
    if (!prefs.hasKey(kDayKey))
        prefs.setInt(kDayKey, 1);
    currentDay = prefs.getInt(kDayKey, 1);
    isClaimed = prefs.getInt(claimKey(currentDay), 0) != 0;
}

void DailyLoginManager::checkForDay() {
    Prefs& prefs = engine().prefs();
    if (prefs.getInt(kStartedKey, 0) == 0) {
        storeNow(engine(), kTimeKey);
        prefs.setInt(kStartedKey, 1);
        Debug::log("started" + prefs.getString(kTimeKey));
        scheduleReminder();
        isSpinAvailable = true;
        return;
    }
    currentDate = nowMoment(engine());
    oldDate = readStoredMoment(engine(), kTimeKey);
    difference = loggedDifference(engine(), oldDate);
    // The day starts at 1 and within this class only UpdateNextDay raises it, so day 1 means no
    // free spin was used yet and the whole-day wait does not apply.
    const bool neverClaimed = currentDay <= 1;
    isSpinAvailable = !isClaimed && (neverClaimed || holdsWholeDay(difference));
}

void DailyLoginManager::UpdateNextDay() {
    // Runs before currentDay moves on, because the claim mark goes under the old day's key: on day
    // 2 that is "DailyLoginDay2isClaimed".
    consumeTodaysBonus();
    Prefs& prefs = engine().prefs();
    currentDay = saturatingAdd(prefs.getInt(kDayKey, 1), 1);
    prefs.setInt(kDayKey, currentDay);
    isClaimed = prefs.getInt(claimKey(currentDay), 0) != 0;
    storeNow(engine(), kTimeKey);
    scheduleReminder();
    // Three free spins lead here, from day 1 to 2 to 3 to 4; the equality keeps later days from
    // reporting again.
    if (currentDay == kAchievementDay)
        ProgressReports::of(engine()).unlockPlatformAchievement.emit(kPlatformAchievement);
}

void DailyLoginManager::consumeTodaysBonus() {
    engine().prefs().setInt(claimKey(currentDay), 1);
    isClaimed = true;
    isSpinAvailable = false;
}

void DailyLoginManager::scheduleReminder() {
    scheduleDailyReminder(engine(), Constants::DAILY_SPIN_NOTIFICATION_ID, "Free Spin Bonus", "Exciting bonus is ready for you");
}

} // namespace vexo
