#pragma once
// Interface rectangles for the tween tests.
#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace vexo::test {

inline RectTransform& makeRect(Engine& engine, const char* name, Vec2 at = {}) {
    GameObject& object = engine.createObject<RectTransform>(name);
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.setAnchoredPosition(at);
    return rect;
}

} // namespace vexo::test
