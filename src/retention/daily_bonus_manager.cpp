/*
 * Keeps the calendar in the preferences and derives from it whether today's reward may be
 * collected. checkForDay refreshes the public fields, dayHasCome makes a similar test without
 * touching them, and UpdateNextDay must follow a payout, since it closes the day and restarts the
 * wait.
 */
#include "retention/daily_bonus_manager.h"

#include "core/constants.h"
#include "core/game_controller.h"
#include "core/single_instance.h"
#include "platform/base/saturating.h"

namespace vexo {

bool DailyBonusManager::isCreated(Engine& engine) { return vexo::isCreated<DailyBonusManager>(engine); }

void DailyBonusManager::awake() {
    field("currentDay", currentDay, Access::ReadOnly);
    field("bonusReady", bonusReady, Access::ReadOnly);
    if (claimSingleInstance(*this, GameController::Instance(engine()).dailyBonusManager))
        checkForDay();
}

void DailyBonusManager::checkForDay() {
    Prefs& prefs = engine().prefs();
    const bool started = prefs.getInt(kStartedKey, 0) != 0;
    currentDay = prefs.getInt(kDayKey, 1);
    // A calendar not yet started has its bonus ready at once, with no day to wait for.
    if (!started) {
        bonusReady = true;
        return;
    }
    // Past the last entry nothing is ready: with 7 entries, day 8 ends the calendar.
    if (currentDay > static_cast<int>(rewardItemsList.size())) {
        bonusReady = false;
        return;
    }
    isClaimed = prefs.getInt(claimKey(currentDay), 0) != 0;
    currentDate = nowMoment(engine());
    oldDate = readStoredMoment(engine(), kTimeKey);
    difference = loggedDifference(engine(), oldDate);
    bonusReady = holdsWholeDay(difference) && !isClaimed;
}

bool DailyBonusManager::dayHasCome() {
    Prefs& prefs = engine().prefs();
    const int day = prefs.getInt(kDayKey, 1);
    // A calendar not yet started gives false here, although checkForDay reports its bonus as
    // ready.
    if (prefs.getInt(kStartedKey, 0) == 0 || day > static_cast<int>(rewardItemsList.size()) ||
        prefs.getInt(claimKey(day), 0) != 0)
        return false;
    // Through the reader, so that a damaged moment is put right in a run that stays open.
    return holdsWholeDay(spanSince(readStoredMoment(engine(), kTimeKey), nowMoment(engine())));
}

const DailyBonusRewardItem* DailyBonusManager::getItemByDay(int day) const {
    for (const DailyBonusRewardItem& item : rewardItemsList)
        if (item.id == day)
            return &item;
    return nullptr;
}

void DailyBonusManager::UpdateNextDay() {
    Prefs& prefs = engine().prefs();
    currentDay = prefs.getInt(kDayKey, 1);
    // The claim mark goes to the day being closed, before the number moves on: collecting day 3
    // marks day 3 and stores 4. The saturating add keeps the day from wrapping at the integer
    // limit.
    prefs.setInt(claimKey(currentDay), 1);
    currentDay = saturatingAdd(currentDay, 1);
    prefs.setInt(kDayKey, currentDay);
    storeNow(engine(), kTimeKey);
    isClaimed = false;
    bonusReady = false;
    markStarted();
}

void DailyBonusManager::markStarted() {
    Prefs& prefs = engine().prefs();
    // Only the first call writes the start moment, so later calls cannot push the next bonus
    // further away. The reminder below is scheduled on every call.
    if (prefs.getInt(kStartedKey, 0) == 0) {
        storeNow(engine(), kTimeKey);
        prefs.setInt(kStartedKey, 1);
    }
    scheduleDailyReminder(engine(), Constants::DAILY_BONUS_NOTIFICATION_ID, "Daily Bonus", "Daily Bonus is Ready");
}

} // namespace vexo
