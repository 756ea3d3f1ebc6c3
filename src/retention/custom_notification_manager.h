#pragma once
// Schedules the local notifications that bring the player back: a reminder three hours
// after every launch, a twelve-hourly one set up once per installation, and the daily
// reminders the other retention managers re-arm. One instance for the whole run, in the
// hub as `customNotificationManager`.
#include <string>

#include "platform/engine/engine.h"
#include "platform/services/local_notifications.h"

namespace vexo {

class CustomNotificationManager : public Component {
public:
    static constexpr int kDailyDelay = 86400;
    static constexpr int kQuarterDelay = 10800;
    static constexpr int kAllTimeDelay = 43200;
    static constexpr const char* kSetUpKey = "Notification1";
    // Every notification of the game: a red accent, with sound, vibration and lights.
    static constexpr NotificationStyle kStyle{{255, 68, 68, 255}, true, true, true};

    static bool isCreated(Engine& engine);
    void awake() override;
    void start() override;

    // Due `delay` seconds from now; a repeating one repeats every `delay` seconds.
    void setNotificationWithId(int id, int delay, std::string title, std::string desc, bool isRepeating);
};

} // namespace vexo
