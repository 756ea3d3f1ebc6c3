/*
 * Fills the table behind ComponentTypes::offsetOf: when a queried type and class have no entry
 * yet, it probes the component and stores the offset or kNotA.
 */
#include "platform/engine/component_types.h"

namespace vexo {

int32_t ComponentTypes::learn(size_t query, Component& c, Probe probe) {
    const int32_t offset = probe(c);
    const size_t cls = c.classSlot();
    if (cls == Component::kNoClassSlot)
        return offset; // made outside addComponent: asked afresh each time
    if (m_offsets.size() <= query)
        m_offsets.resize(query + 1);
    auto& row = m_offsets[query];
    if (row.size() <= cls)
        row.resize(cls + 1, kUnknown);
    row[cls] = offset;
    return offset;
}

} // namespace vexo
