/*
 * Keeps the signals in the engine's statics, so they can be reached before any manager exists, and
 * lets the first manager claim the hub's reference.
 */
#include "core/event_manager.h"

#include <array>

#include "core/game_controller.h"
#include "core/single_instance.h"

namespace vexo {

namespace {
struct EventLists {
    // Indexed by the Event value, so the size must cover every enumerator.
    std::array<Signal<>, 7> events;
};
} // namespace

Signal<>& EventManager::event(Engine& engine, Event e) {
    return engine.statics<EventLists>().events[static_cast<size_t>(e)];
}

bool EventManager::isCreated(Engine& engine) { return vexo::isCreated<EventManager>(engine); }

void EventManager::awake() { claimSingleInstance(*this, GameController::Instance(engine()).eventManager); }

} // namespace vexo
