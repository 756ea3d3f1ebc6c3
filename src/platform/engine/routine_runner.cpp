/*
 * Runs coroutines on behalf of components from one frame to the next. start takes over the
 * coroutine and runs it to its first suspension; the awaiter stores a wait in the RoutineState
 * through the promise, and tick resumes the routines whose wait is met. Stopping only sets a flag;
 * sweep later frees the flagged routines that are not in the middle of running.
 */
#include "platform/engine/routine_runner.h"

#include <algorithm>
#include <exception>

#include "platform/base/log.h"

namespace vexo {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle)
        m_handle.destroy();
}

// Returning normally from here takes the coroutine to its final suspension, so resume sees it as
// done and it is swept like one that finished.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::logError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::logError("Routine stopped by an exception");
    }
}

namespace detail {
void setWait(Routine::Handle handle, RoutineWait wait) { handle.promise().state->wait = std::move(wait); }
double routineGameTime(Routine::Handle handle) { return handle.promise().state->time->time; }
double routineUnscaledTime(Routine::Handle handle) { return handle.promise().state->time->unscaledTime; }
long long routineFrame(Routine::Handle handle) { return handle.promise().state->time->frameCount; }
} // namespace detail

RoutineRunner::~RoutineRunner() {
    for (auto& s : m_states)
        if (s->handle)
            s->handle.destroy();
}

void RoutineRunner::start(Component& owner, std::string name, Routine routine) {
    if (!routine.valid())
        return;
    auto state = std::make_unique<RoutineState>();
    state->handle = routine.release();
    state->owner = Ref<Component>(owner);
    state->ownerRaw = &owner;
    state->name = std::move(name);
    state->time = &m_time;
    // Must be set before the first resume: the awaiters reach the clock and the wait through this
    // pointer.
    state->handle.promise().state = state.get();
    RoutineState& s = *state;
    m_states.push_back(std::move(state));
    ++owner.m_routineCount;
    resume(s);
    if (m_depth == 0)
        sweep();
}

void RoutineRunner::resume(RoutineState& state) {
    state.running = true;
    state.wait = {};
    // While the depth is above zero, start, stop and stopAll put off their sweep, so a body that
    // stops routines does not shrink m_states under the tick that resumed it.
    ++m_depth;
    state.handle.resume();
    --m_depth;
    state.running = false;
    if (state.handle.done())
        state.stopped = true;
}

bool RoutineRunner::ready(const RoutineState& s) const {
    // Comes before the kinds, so a wait of 0 seconds set in frame 10 ends in frame 11 at the
    // earliest, and a predicate is not called in the frame that set it.
    if (m_time.frameCount <= s.wait.afterFrame)
        return false;
    switch (s.wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameTime: return m_time.time + kTimeSlack >= s.wait.wakeAt;
    case RoutineWait::Kind::UnscaledTime: return m_time.unscaledTime + kTimeSlack >= s.wait.wakeAt;
    case RoutineWait::Kind::Until: return !s.wait.predicate || s.wait.predicate();
    }
    return true;
}

void RoutineRunner::tick() {
    // Routines started during this pass have already run up to their first wait.
    const size_t count = m_states.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *m_states[i];
        if (s.stopped || s.running)
            continue;
        if (!s.owner) {
            s.stopped = true;
            continue;
        }
        if (ready(s))
            resume(s);
    }
    sweep();
}

void RoutineRunner::stop(const Component& owner, std::string_view name) {
    for (auto& s : m_states)
        if (s->ownerRaw == &owner && s->name == name)
            s->stopped = true;
    if (m_depth == 0)
        sweep();
}

void RoutineRunner::stopAll(const Component& owner) {
    // The count covers a routine from start until sweep, so zero means there is nothing to search
    // for.
    if (owner.m_routineCount == 0)
        return;
    for (auto& s : m_states)
        if (s->ownerRaw == &owner)
            s->stopped = true;
    if (m_depth == 0)
        sweep();
}

bool RoutineRunner::isRunning(const Component& owner, std::string_view name) const {
    return std::any_of(m_states.begin(), m_states.end(), [&](const auto& s) {
        return !s->stopped && s->ownerRaw == &owner && s->name == name;
    });
}

void RoutineRunner::sweep() {
    std::erase_if(m_states, [](const std::unique_ptr<RoutineState>& s) {
        // A routine that stopped itself is still executing, and a coroutine may be destroyed only
        // while suspended, so it stays for a later sweep.
        if (!s->stopped || s->running)
            return false;
        // The pending wait (and any predicate it captured) goes before the frame does.
        s->wait = {};
        if (Component* owner = s->owner.get())
            --owner->m_routineCount;
        s->handle.destroy();
        return true;
    });
}

} // namespace vexo
