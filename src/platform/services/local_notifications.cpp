/*
 * Keeps the pending notifications sorted by id and shows the due ones from a Services phase hook.
 * schedule() and cancel() edit the list; deliverDue() logs each due entry, copies it to
 * m_lastShown, then drops it or moves it to its next time.
 */
#include "platform/services/local_notifications.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace vexo {

LocalNotifications::LocalNotifications(Engine& engine) : m_engine(engine) {
    m_hook = engine.addPhaseHook(FramePhase::Services, [this] { deliverDue(); });
}

LocalNotifications::~LocalNotifications() { m_engine.removePhaseHook(m_hook); }

void LocalNotifications::schedule(int id, std::chrono::seconds delay, std::string title, std::string text,
                                  std::chrono::seconds repeat) {
    // Removing the old entry first keeps ids unique in the sorted list that lower_bound searches.
    cancel(id);
    // A negative delay counts as 0, due at the next check, and a negative repeat as 0, shown once.
    LocalNotification n{id, std::move(title), std::move(text), m_engine.clock().now() + std::max(delay, std::chrono::seconds(0)),
                        std::max(repeat, std::chrono::seconds(0))};
    auto at = std::lower_bound(m_pending.begin(), m_pending.end(), id,
                               [](const LocalNotification& p, int key) { return p.id < key; });
    m_pending.insert(at, std::move(n));
}

void LocalNotifications::cancel(int id) {
    std::erase_if(m_pending, [id](const LocalNotification& n) { return n.id == id; });
}

void LocalNotifications::cancelAll() { m_pending.clear(); }

void LocalNotifications::deliverDue() {
    const auto now = m_engine.clock().now();
    std::erase_if(m_pending, [&](LocalNotification& n) {
        if (n.due > now)
            return false;
        Debug::log("LocalNotifications :: shown " + std::to_string(n.id) + " \"" + n.title + "\"");
        m_lastShown = ShownNotification{n.id, n.title, n.text, m_engine.time().unscaledTime};
        // One-time entries must leave here, as the loop below would never end with a repeat of 0.
        // With due 100, repeat 60 and now 250, the next due time is 280.
        if (n.repeat.count() == 0)
            return true;
        // A clock moved far ahead shows a repeating notification once, not once per period.
        while (n.due <= now)
            n.due += n.repeat;
        return false;
    });
}

} // namespace vexo
