/*
 * Combines a graphic's own clamped alpha with that of the groups on and above its object, and
 * finds its rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

float Graphic::effectiveAlpha() const {
    return clamp01(color.a) * groupAlpha(gameObject());
}

RectTransform* Graphic::rectTransform() const {
    return rectTransformOf(gameObject());
}

} // namespace vexo
