#pragma once
// Timed calls by method name, on game time. Each entry holds a weak handle to its component
// and the method resolved when the call was scheduled, so firing costs no look-up and a
// call whose component died, or that was cancelled, is skipped.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"

namespace vexo {

class TimedCalls {
public:
    void schedule(Component& target, Component::ExposedMethod& method, double due, float period);
    // Fires every call due at `now` that was scheduled before this run began; calls
    // scheduled while it runs wait for the next frame.
    void runDue(double now);
    size_t pendingCount() const { return m_heap.size(); }

private:
    struct Entry {
        double due;
        uint64_t seq;
        Ref<Component> target;
        Component::ExposedMethod* method;
        uint32_t generation;
        float period; // <= 0: once
    };
    static bool later(const Entry& a, const Entry& b) {
        return a.due > b.due || (a.due == b.due && a.seq > b.seq);
    }
    void push(Entry entry);

    std::vector<Entry> m_heap;
    std::vector<Entry> m_deferred;
    uint64_t m_nextSeq = 0;
};

} // namespace vexo
