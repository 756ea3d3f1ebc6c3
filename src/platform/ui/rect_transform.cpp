#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace vexo {

RectTransform* rectTransformOf(GameObject& object) {
    return dynamic_cast<RectTransform*>(&object.transform());
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* p = parent();
    return p ? dynamic_cast<RectTransform*>(p) : nullptr;
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    const Vec2 span = m_anchorMax - m_anchorMin;
    const Vec2 fraction = m_anchorMin + span.scaled(m_pivot);
    return Vec2{parent.x, parent.y} + Vec2{parent.width, parent.height}.scaled(fraction);
}

Rect RectTransform::rect() const {
    const Rect parent = parentRect();
    const Vec2 span = m_anchorMax - m_anchorMin;
    const Vec2 size = Vec2{parent.width, parent.height}.scaled(span) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::localPosition() const {
    const Vec2 p = anchorReference(parentRect()) + m_anchoredPosition;
    return {p.x, p.y, m_z};
}

void RectTransform::setLocalPosition(Vec3 p) {
    m_anchoredPosition = p.xy() - anchorReference(parentRect());
    m_z = p.z;
}

Vec2 RectTransform::offsetMin() const {
    return m_anchoredPosition - m_sizeDelta.scaled(m_pivot);
}

Vec2 RectTransform::offsetMax() const {
    return m_anchoredPosition + m_sizeDelta.scaled(Vec2{1.0f, 1.0f} - m_pivot);
}

void RectTransform::setOffsetMin(Vec2 offset) {
    const Vec2 change = offset - offsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += change.scaled(Vec2{1.0f, 1.0f} - m_pivot);
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 change = offset - offsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += change.scaled(m_pivot);
}

void RectTransform::stretchToParent() {
    m_anchorMin = {0.0f, 0.0f};
    m_anchorMax = {1.0f, 1.0f};
    setOffsetMin({0.0f, 0.0f});
    setOffsetMax({0.0f, 0.0f});
}

void RectTransform::setSize(Vec2 size) {
    const Rect parent = parentRect();
    m_sizeDelta = size - Vec2{parent.width, parent.height}.scaled(m_anchorMax - m_anchorMin);
}

Rect RectTransform::worldRect() const {
    const Rect r = rect();
    const Vec3 corners[4] = {
        transformPoint({r.x, r.y, 0.0f}),
        transformPoint({r.x + r.width, r.y, 0.0f}),
        transformPoint({r.x, r.y + r.height, 0.0f}),
        transformPoint({r.x + r.width, r.y + r.height, 0.0f}),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace vexo
