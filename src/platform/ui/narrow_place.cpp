/*
 * Picks one of two positions afresh from the parent's current width on each call, so it keeps no
 * record of which one is in force.
 */
#include "platform/ui/narrow_place.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

void NarrowPlace::awake() {
    // Taken before place() below can overwrite the laid-out position with the narrow one.
    if (RectTransform* rt = rectTransformOf(gameObject()))
        m_widePosition = rt->anchoredPosition();
    place();
}

void NarrowPlace::place() {
    RectTransform* rt = rectTransformOf(gameObject());
    if (!rt)
        return;
    rt->setAnchoredPosition(rt->parentRect().width < belowWidth ? narrowPosition : m_widePosition);
}

} // namespace vexo
