/*
 * Makes an object's link block on first use and empties its Refs when it dies.
 */
#include "platform/base/object.h"

namespace vexo {

void detail::deleteLink(Link* link) { delete link; }

Object::~Object() { markDead(); }

void Object::markDead() {
    m_dead = true;
    if (m_link) {
        m_link->target = nullptr;
        // While Refs remain, the last one to release frees the block.
        if (m_link->refs == 0)
            detail::deleteLink(m_link);
        m_link = nullptr;
    }
}

detail::Link* Object::link() const {
    if (!m_link)
        m_link = new detail::Link{const_cast<Object*>(this), 0};
    return m_link;
}

} // namespace vexo
