#include "core/event_manager.h"

#include <array>

#include "core/game_controller.h"
#include "core/single_instance.h"

namespace vexo {

namespace {
struct EventLists {
    std::array<GameEvent, 7> events;
};
} // namespace

void GameEvent::subscribe(EventHandler handler) { m_handlers.push_back(std::move(handler)); }

void GameEvent::unsubscribe(const void* subscriber, std::string_view method) {
    for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it)
        if (it->subscriber == subscriber && it->method == method) {
            m_handlers.erase(std::next(it).base());
            return;
        }
}

void GameEvent::raise() {
    const std::vector<EventHandler> snapshot = m_handlers;
    for (const EventHandler& h : snapshot) {
        // A destroyed subscriber that never unsubscribed must not be called.
        if (h.guarded && !h.guard)
            continue;
        h.call();
    }
    std::erase_if(m_handlers, [](const EventHandler& h) { return h.guarded && !h.guard; });
}

GameEvent& EventManager::event(Event e) {
    return Engine::current().statics<EventLists>().events[static_cast<size_t>(e)];
}

bool EventManager::isCreated() { return vexo::isCreated<EventManager>(); }

void EventManager::awake() { claimSingleInstance(*this, GameController::Instance().eventManager); }

} // namespace vexo
