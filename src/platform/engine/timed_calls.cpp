#include "platform/engine/timed_calls.h"

#include <algorithm>

#include "platform/engine/game_time.h"

namespace vexo {

void TimedCalls::push(Entry entry) {
    m_heap.push_back(std::move(entry));
    std::push_heap(m_heap.begin(), m_heap.end(), later);
}

void TimedCalls::schedule(Component& target, Component::ExposedMethod& method, double due, float period) {
    ++method.pending;
    push(Entry{due, m_nextSeq++, Ref<Component>(target), &method, method.generation, period});
}

void TimedCalls::runDue(double now) {
    const uint64_t firstNew = m_nextSeq;
    now += kTimeSlack;
    while (!m_heap.empty() && m_heap.front().due <= now) {
        std::pop_heap(m_heap.begin(), m_heap.end(), later);
        Entry entry = std::move(m_heap.back());
        m_heap.pop_back();
        if (entry.seq >= firstNew) {
            m_deferred.push_back(std::move(entry));
            continue;
        }
        // The method record belongs to the component: touch it only while that lives.
        if (!entry.target)
            continue;
        Component::ExposedMethod* method = entry.method;
        if (entry.generation != method->generation)
            continue;
        if (entry.period > 0.0f) {
            // Rescheduled before the call, so the call itself may cancel it.
            Entry again{entry.due + entry.period, m_nextSeq++, entry.target, method, entry.generation, entry.period};
            m_deferred.push_back(std::move(again));
        } else {
            --method->pending;
        }
        method->call();
    }
    for (Entry& e : m_deferred)
        push(std::move(e));
    m_deferred.clear();
}

} // namespace vexo
