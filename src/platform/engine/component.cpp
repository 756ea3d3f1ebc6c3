/*
 * Carries out a component's own requests by passing them to the engine its object belongs to:
 * enabling goes to the lifecycle, timed calls to the scheduler and routines to their runner. The
 * component itself keeps the enabled flag and a table of exposed methods, in which callMethod and
 * the invoke family look names up. What needs the engine goes through m_gameObject, so the
 * component must be attached first; expose and callMethod work without it.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace vexo {

Component::~Component() = default;

Transform& Component::transform() const { return m_gameObject->transform(); }

Engine& Component::engine() const { return m_gameObject->engine(); }

const std::string& Component::name() const { return m_gameObject->name(); }

bool Component::isAwakeAndActive() const { return isAlive() && hasWoken() && m_gameObject->activeInHierarchy(); }

bool Component::isActiveAndEnabled() const {
    return isAlive() && m_enabled && m_gameObject->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled || !isAlive())
        return;
    m_enabled = enabled;
    Engine& e = engine();
    if (enabled) {
        // Inside a batch a component that has not woken yet keeps just the flag: buildBatch wakes
        // it at the end, in creation order, so its awake sees the finished tree. One that woke
        // before is enabled at once.
        if (m_gameObject->activeInHierarchy() && !(e.inBatch() && m_lifecycle == Lifecycle::New))
            e.wakeComponent(*this);
    } else {
        e.disableComponent(*this);
    }
}

void Component::expose(std::string name, std::function<void()> method) {
    if (ExposedMethod* existing = findMethod(name)) {
        existing->call = std::move(method);
        return;
    }
    // Held by pointer, because schedule receives a reference to the entry and growth of the vector
    // must not move it.
    auto m = std::make_unique<ExposedMethod>();
    m->name = std::move(name);
    m->call = std::move(method);
    m_methods.push_back(std::move(m));
}

Component::ExposedMethod* Component::findMethod(std::string_view name) const {
    for (const auto& m : m_methods)
        if (m->name == name)
            return m.get();
    return nullptr;
}

bool Component::callMethod(std::string_view name) {
    ExposedMethod* m = findMethod(name);
    if (!m)
        return false;
    m->call();
    return true;
}

void Component::invoke(std::string_view name, float delay) { invokeRepeating(name, delay, 0.0f); }

void Component::invokeRepeating(std::string_view name, float delay, float period) {
    if (!isAlive())
        return;
    ExposedMethod* m = findMethod(name);
    if (!m) {
        Debug::logError("Trying to Invoke method: " + m_gameObject->name() + "." + std::string(name) +
                        " couldn't be called.");
        return;
    }
    if (period < 0.0f)
        period = 0.0f;
    Engine& e = engine();
    // Due on game time: at time 10 a delay of 2.5 falls due at 12.5, and a negative delay counts
    // as none.
    e.timedCalls().schedule(*this, *m, e.time().time + (delay > 0.0f ? delay : 0.0f), period);
}

void Component::cancelInvoke(std::string_view name) {
    if (ExposedMethod* m = findMethod(name)) {
        // The count drops to 0 at once, so isInvoking answers false without waiting for a voided
        // call's time to come.
        ++m->generation;
        m->pending = 0;
    }
}

void Component::cancelInvoke() {
    for (auto& m : m_methods) {
        ++m->generation;
        m->pending = 0;
    }
}

bool Component::isInvoking(std::string_view name) const {
    const ExposedMethod* m = findMethod(name);
    return m && m->pending > 0;
}

bool Component::isInvoking() const {
    for (const auto& m : m_methods)
        if (m->pending > 0)
            return true;
    return false;
}

void Component::startRoutine(Routine routine) { startRoutine(std::string(), std::move(routine)); }

void Component::startRoutine(std::string name, Routine routine) {
    // A routine needs a live, active owner; otherwise it is dropped unstarted.
    if (!isAlive() || !m_gameObject->activeInHierarchy()) {
        Debug::logWarning("Routine " + (name.empty() ? std::string("(unnamed)") : name) + " couldn't be started because \"" +
                          m_gameObject->name() + "\" is inactive");
        return;
    }
    engine().routines().start(*this, std::move(name), std::move(routine));
}

void Component::stopRoutine(std::string_view name) { engine().routines().stop(*this, name); }

void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

bool Component::isRoutineRunning(std::string_view name) const { return engine().routines().isRunning(*this, name); }

} // namespace vexo
