#pragma once
// Timed calls by method name, on game time. Each call holds a weak handle to its component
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
    // A 4-ary heap of plain records that name their call's slot: sifting moves no handle,
    // and a heap of half the depth touches fewer cache lines per push and pop.
    struct Due {
        uint64_t due; // the due time's bits, made to order as unsigned numbers (see key())
        uint64_t seq;
        uint32_t slot;
    };
    struct Call {
        Ref<Component> target;
        Component::ExposedMethod* method = nullptr;
        uint32_t generation = 0;
        float period = 0.0f; // <= 0: once
    };
    // A type rather than a function, so the heap's sifting inlines the comparison; the
    // bitwise operators keep it free of branches.
    struct Later {
        bool operator()(const Due& a, const Due& b) const {
            return (a.due > b.due) | ((a.due == b.due) & (a.seq > b.seq));
        }
    };
    static uint64_t key(double time);
    static double timeOf(uint64_t key);
    void push(Due entry);
    void siftUp(size_t hole, Due entry);
    Due popEarliest();
    uint32_t take(Call call);
    void release(uint32_t slot);

    std::vector<Due> m_heap;
    std::vector<Due> m_deferred;
    std::vector<Call> m_calls;
    std::vector<uint32_t> m_freeSlots;
    uint64_t m_nextSeq = 0;
};

} // namespace vexo
