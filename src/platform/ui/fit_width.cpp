/*
 * Refits a centred layout to its parent's width on waking, enabling and each update.
 */
#include "platform/ui/fit_width.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

void FitWidth::fit() {
    RectTransform* rt = rectTransformOf(gameObject());
    if (!rt)
        return;
    const Rect parent = rt->parentRect();
    const float scale = parent.width > 0.0f && parent.width < minWidth ? parent.width / minWidth : 1.0f;
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition({0.0f, 0.0f});
    // A parent 960 wide with minWidth 1280 gives scale 0.75: laid out 1280 wide, shown 960.
    rt->setSizeDelta({parent.width / scale, parent.height});
    rt->setLocalScale({scale, scale, 1.0f});
}

} // namespace vexo
