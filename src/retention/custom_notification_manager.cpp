/*
 * Schedules the player reminders through the local notification service. awake sets the one-shot
 * reminder after taking the hub slot, start sets the repeating one behind a stored flag, and both
 * pass through setNotificationWithId, which applies the shared style.
 */
#include "retention/custom_notification_manager.h"

#include <chrono>

#include "core/constants.h"
#include "core/game_controller.h"
#include "core/single_instance.h"
#include "platform/services/local_notifications.h"

namespace vexo {

bool CustomNotificationManager::isCreated(Engine& engine) { return vexo::isCreated<CustomNotificationManager>(engine); }

void CustomNotificationManager::awake() {
    if (!claimSingleInstance(*this, GameController::Instance(engine()).customNotificationManager))
        return;
    setNotificationWithId(Constants::QUARTER_NOTIFICATION_ID, kQuarterDelay, "Champ!!!",
                          "Are you scared to defend country assets.??", false);
}

void CustomNotificationManager::start() {
    if (engine().prefs().getInt(kSetUpKey, 0) != 0)
        return;
    setNotificationWithId(Constants::ALLTIME_NOTIFICATION_ID, kAllTimeDelay, Constants::GAME_NAME(engine()),
                          "Get ready for exciting surprise", true);
    // Written after scheduling, so later runs return at the check above and leave the repeating
    // reminder alone.
    engine().prefs().setInt(kSetUpKey, 1);
}

void CustomNotificationManager::setNotificationWithId(int id, int delay, std::string title, std::string desc,
                                                      bool isRepeating) {
    const std::chrono::seconds after{int64_t{delay}};
    // An interval of zero means no repeat: 10800 with false is due once after three hours, 43200
    // with true every twelve hours.
    engine().service<LocalNotifications>().schedule(id, after, std::move(title), std::move(desc),
                                                    isRepeating ? after : std::chrono::seconds(0), kStyle);
}

} // namespace vexo
