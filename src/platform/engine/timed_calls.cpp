#include "platform/engine/timed_calls.h"

#include <algorithm>
#include <bit>

#include "platform/engine/game_time.h"

namespace vexo {

namespace {
constexpr size_t kArity = 4;
constexpr uint64_t kSignBit = uint64_t{1} << 63;
} // namespace

uint64_t TimedCalls::key(double time) {
    // Flipping the sign bit of a positive number, and every bit of a negative one, makes
    // the bits order as the numbers do.
    const uint64_t bits = std::bit_cast<uint64_t>(time);
    return bits & kSignBit ? ~bits : bits | kSignBit;
}

double TimedCalls::timeOf(uint64_t key) { return std::bit_cast<double>(key & kSignBit ? key & ~kSignBit : ~key); }

void TimedCalls::siftUp(size_t hole, Due entry) {
    // Parents later than the entry move down into the hole.
    while (hole > 0) {
        const size_t parent = (hole - 1) / kArity;
        if (!Later{}(m_heap[parent], entry))
            break;
        m_heap[hole] = m_heap[parent];
        hole = parent;
    }
    m_heap[hole] = entry;
}

void TimedCalls::push(Due entry) {
    m_heap.push_back(entry);
    siftUp(m_heap.size() - 1, entry);
}

TimedCalls::Due TimedCalls::popEarliest() {
    const Due earliest = m_heap.front();
    const Due last = m_heap.back();
    m_heap.pop_back();
    const size_t count = m_heap.size();
    if (count == 0)
        return earliest;
    // The hole at the root sinks to a leaf along the earliest children; the last entry,
    // one of the latest, then rises from there, rarely more than a step.
    size_t hole = 0;
    while (true) {
        const size_t first = hole * kArity + 1;
        if (first >= count)
            break;
        size_t child = first;
        for (size_t k = first + 1; k < std::min(first + kArity, count); ++k)
            child = Later{}(m_heap[child], m_heap[k]) ? k : child;
        m_heap[hole] = m_heap[child];
        hole = child;
    }
    siftUp(hole, last);
    return earliest;
}

uint32_t TimedCalls::take(Call call) {
    if (m_freeSlots.empty()) {
        m_calls.push_back(std::move(call));
        return static_cast<uint32_t>(m_calls.size() - 1);
    }
    const uint32_t slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    m_calls[slot] = std::move(call);
    return slot;
}

void TimedCalls::release(uint32_t slot) {
    m_calls[slot].target = nullptr;
    m_freeSlots.push_back(slot);
}

void TimedCalls::schedule(Component& target, Component::ExposedMethod& method, double due, float period) {
    ++method.pending;
    const uint32_t slot = take(Call{Ref<Component>(target), &method, method.generation, period});
    push(Due{key(due), m_nextSeq++, slot});
}

void TimedCalls::runDue(double now) {
    const uint64_t firstNew = m_nextSeq;
    const uint64_t dueBy = key(now + kTimeSlack);
    while (!m_heap.empty() && m_heap.front().due <= dueBy) {
        const Due entry = popEarliest();
        if (entry.seq >= firstNew) {
            m_deferred.push_back(entry);
            continue;
        }
        // The method record belongs to the component: touch it only while that lives.
        // The call may schedule more and so move m_calls: nothing of it is held across.
        const Call& call = m_calls[entry.slot];
        Component::ExposedMethod* method = call.method;
        if (!call.target || call.generation != method->generation) {
            release(entry.slot);
            continue;
        }
        if (call.period > 0.0f) {
            // Rescheduled before the call, so the call itself may cancel it.
            m_deferred.push_back(Due{key(timeOf(entry.due) + call.period), m_nextSeq++, entry.slot});
        } else {
            --method->pending;
            release(entry.slot);
        }
        method->call();
    }
    for (const Due& e : m_deferred)
        push(e);
    m_deferred.clear();
}

} // namespace vexo
