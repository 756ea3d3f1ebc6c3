/*
 * Keeps a list of notifications sorted by id, saves it to a file when it changes and, in the
 * service phase of each frame, shows those whose wall-clock time has come. Scheduling, cancelling
 * and delivering all edit m_pending and then call save, which leaves the disk alone when the text
 * matches m_stored. With no data folder m_file stays empty and the list lives in memory only.
 */
#include "platform/services/local_notifications.h"

#include <algorithm>

#include <fstream>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/files/atomic_write.h"
#include "platform/services/notification_schedule_text.h"

namespace vexo {

LocalNotifications::LocalNotifications(Engine& engine) : m_engine(engine) {
    if (!engine.app().dataFolder.empty()) {
        m_file = engine.app().dataFolder / "notifications.txt";
        load();
    }
    m_hook = engine.phase(FramePhase::Services).connectScoped([this] { deliverDue(); });
}

void LocalNotifications::schedule(int id, std::chrono::seconds delay, std::string title, std::string text,
                                  std::chrono::seconds repeat, NotificationStyle style) {
    std::erase_if(m_pending, [id](const LocalNotification& n) { return n.id == id; });
    // A negative delay means due now, and a negative repeat becomes 0, once; left negative, it
    // would keep the catch-up loop in deliverDue from ending.
    LocalNotification n{id,
                        std::move(title),
                        std::move(text),
                        m_engine.clock().now() + std::max(delay, std::chrono::seconds(0)),
                        std::max(repeat, std::chrono::seconds(0)),
                        style};
    auto at = std::lower_bound(m_pending.begin(), m_pending.end(), id,
                               [](const LocalNotification& p, int key) { return p.id < key; });
    m_pending.insert(at, std::move(n));
    save();
}

void LocalNotifications::cancel(int id) {
    if (std::erase_if(m_pending, [id](const LocalNotification& n) { return n.id == id; }) > 0)
        save();
}

void LocalNotifications::cancelAll() {
    m_pending.clear();
    save();
}

void LocalNotifications::load() {
    std::ifstream in(m_file, std::ios::binary);
    if (!in)
        return; // none scheduled yet
    std::ostringstream text;
    text << in.rdbuf();
    // The raw text is kept, so if the reader left lines out, the next save sees a difference and
    // rewrites the file without them.
    m_stored = std::move(text).str();
    m_pending = readNotificationSchedule(m_stored, m_file.string());
}

void LocalNotifications::save() {
    if (m_file.empty())
        return;
    std::string text = notificationScheduleText(m_pending);
    // The text holds at least a header line, so an m_stored emptied by a failed write never
    // matches it.
    if (text == m_stored)
        return;
    if (const Status written = writeFileAtomically(m_file, text); !written) {
        Debug::logWarning("LocalNotifications :: cannot keep the schedule in " + m_file.string() + " (" +
                          written.error() + "); it lasts this run only");
        // Whatever the file holds now, the next save must try again.
        m_stored.clear();
        return;
    }
    m_stored = std::move(text);
}

void LocalNotifications::deliverDue() {
    const auto now = m_engine.clock().now();
    bool changed = false;
    std::erase_if(m_pending, [&](LocalNotification& n) {
        if (n.due > now)
            return false;
        changed = true;
        Debug::log("LocalNotifications :: shown " + std::to_string(n.id) + " \"" + n.title + "\"");
        m_lastShown = ShownNotification{n.id, n.title, n.text, m_engine.time().unscaledTime};
        // A repeat steps on from the old due time, not from now, which keeps its rhythm: due at
        // 100 s with repeat 60 and now at 230 goes through 160 and 220 to 280.
        if (n.repeat.count() == 0)
            return true;
        // A clock moved far ahead shows a repeating notification once, not once per period.
        while (n.due <= now)
            n.due += n.repeat;
        return false;
    });
    if (changed)
        save();
}

} // namespace vexo
