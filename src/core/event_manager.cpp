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

void GameEvent::subscribe(EventHandler handler) {
    // A destroyed subscriber that never unsubscribed must not be called.
    const ConnectionId id = handler.guarded ? m_signal.connect(handler.guard, std::move(handler.call))
                                            : m_signal.connect(std::move(handler.call));
    std::erase_if(m_subscriptions, [this](const Subscription& s) { return !m_signal.isConnected(s.id); });
    m_subscriptions.push_back({handler.subscriber, std::move(handler.method), id});
}

void GameEvent::unsubscribe(const void* subscriber, std::string_view method) {
    for (auto it = m_subscriptions.rbegin(); it != m_subscriptions.rend(); ++it)
        if (it->subscriber == subscriber && it->method == method && m_signal.isConnected(it->id)) {
            m_signal.disconnect(it->id);
            m_subscriptions.erase(std::next(it).base());
            return;
        }
}

GameEvent& EventManager::event(Engine& engine, Event e) {
    return engine.statics<EventLists>().events[static_cast<size_t>(e)];
}

bool EventManager::isCreated(Engine& engine) { return vexo::isCreated<EventManager>(engine); }

void EventManager::awake() { claimSingleInstance(*this, GameController::Instance(engine()).eventManager); }

} // namespace vexo
