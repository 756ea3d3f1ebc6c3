#pragma once
// Runs the routines of all components. A routine is resumed only from the routine phase of
// a frame (or at once when started) and never while it runs; a stopped routine is destroyed
// as soon as it is not running.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_time.h"
#include "platform/engine/routine.h"

namespace vexo {

struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    Component* ownerRaw = nullptr; // for matching only; never dereferenced without `owner`
    std::string name;
    RoutineWait wait;
    const GameTime* time = nullptr;
    bool running = false;
    bool stopped = false;
};

class RoutineRunner {
public:
    explicit RoutineRunner(const GameTime& time) : m_time(time) {}
    ~RoutineRunner();

    void start(Component& owner, std::string name, Routine routine);
    void stop(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    bool isRunning(const Component& owner, std::string_view name) const;
    // Resumes every routine whose wait is over.
    void tick();
    size_t count() const { return m_states.size(); }

private:
    void resume(RoutineState& state);
    void sweep();
    bool ready(const RoutineState& state) const;

    const GameTime& m_time;
    std::vector<std::unique_ptr<RoutineState>> m_states;
    int m_depth = 0;
};

} // namespace vexo
