#pragma once
// The local notification service stand-in: notifications scheduled by numeric id, one per
// id (scheduling an id again replaces it), each due after a delay on the wall clock and
// optionally repeating, with the look and feel a phone shows it with. Due ones are logged;
// the debug view and the driver list them. Like a phone's, the schedule outlives the app:
// it is kept in the data folder ("notifications.txt") and read back at the next launch.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/engine/wall_clock.h"

namespace vexo {

class Engine;

// How the phone presents a notification.
struct NotificationStyle {
    struct Colour {
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool operator==(const Colour&) const = default;
    };
    Colour accent;
    bool sound = true;
    bool vibration = true;
    bool lights = true;
    bool operator==(const NotificationStyle&) const = default;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    WallClock::TimePoint due;
    std::chrono::seconds repeat{0}; // 0: once
    NotificationStyle style;
};

// A notification as the device showed it, at the engine's unscaled time `shownAt`.
struct ShownNotification {
    int id = 0;
    std::string title;
    std::string text;
    double shownAt = 0.0;
};

class LocalNotifications {
public:
    explicit LocalNotifications(Engine& engine);
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    void schedule(int id, std::chrono::seconds delay, std::string title, std::string text,
                  std::chrono::seconds repeat = std::chrono::seconds(0), NotificationStyle style = {});
    void cancel(int id);
    void cancelAll();
    // Ordered by id.
    const std::vector<LocalNotification>& pending() const { return m_pending; }
    // The last one shown, for the window's toast.
    const std::optional<ShownNotification>& lastShown() const { return m_lastShown; }

private:
    void deliverDue();
    void load();
    void save();

    Engine& m_engine;
    std::filesystem::path m_file; // empty: a run without a data folder keeps none
    ScopedConnection m_hook; // this service's part of every frame
    std::vector<LocalNotification> m_pending;
    // What the file holds, as read or last written: a schedule made again the same (each
    // start schedules its reminders anew) is not written again.
    std::string m_stored;
    std::optional<ShownNotification> m_lastShown;
};

} // namespace vexo
