/*
 * Works out where interface rectangles lie from their anchors, pivot, anchored position and size
 * delta. The resulting rectangles are not stored: a read derives them from the parent's rectangle,
 * which asks its own parent in turn, up to the first ancestor without a RectTransform.
 * anchorReference and rectIn do the arithmetic for one level, and localPosition, rect and
 * worldRect build on them.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The pivot interpolates between the anchors. Anchors 0 and 1 with pivot 0.5 give the fraction
// 0.5, so in a parent with x -100 and width 200 the reference is -100 + 200 * 0.5 = 0.
Vec2 RectTransform::anchorReference(const Rect& parent) const {
    const Vec2 span = m_anchorMax - m_anchorMin;
    const Vec2 fraction = m_anchorMin + span.scaled(m_pivot);
    return Vec2{parent.x, parent.y} + Vec2{parent.width, parent.height}.scaled(fraction);
}

Rect RectTransform::rectIn(const Rect& parent) const {
    const Vec2 span = m_anchorMax - m_anchorMin;
    const Vec2 size = Vec2{parent.width, parent.height}.scaled(span) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return rectIn(parentRect()); }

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

// The pivot moves by (1 - pivot) of the change so that offsetMax stays put. With pivot 0.5,
// position 0 and size 100, setting the offset from -50 to -30 gives size 80 and position 10;
// offsetMax is still 10 + 40 = 50.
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

// The anchors' span already supplies part of the size, so only the remainder is stored.
void RectTransform::setSize(Vec2 size) {
    const Rect parent = parentRect();
    m_sizeDelta = size - Vec2{parent.width, parent.height}.scaled(m_anchorMax - m_anchorMin);
}

Rect RectTransform::worldRect() const {
    // Rectangles depend on their parents', so they are worked out from the top down, and
    // the corners then carried up level by level.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* rt = this; rt; rt = rt->parentRectTransform())
        chain.push_back(rt);
    std::vector<Rect> rects(chain.size());
    std::vector<Vec2> positions(chain.size());
    Rect parent{};
    // The last entry is the topmost, so counting down has each parent's rectangle ready before its
    // child needs it.
    for (size_t i = chain.size(); i-- > 0;) {
        positions[i] = chain[i]->anchorReference(parent) + chain[i]->m_anchoredPosition;
        rects[i] = chain[i]->rectIn(parent);
        parent = rects[i];
    }
    const Rect& r = rects[0];
    Vec3 corners[4] = {
        {r.x, r.y, 0.0f}, {r.x + r.width, r.y, 0.0f}, {r.x, r.y + r.height, 0.0f}, {r.x + r.width, r.y + r.height, 0.0f}};
    for (Vec3& c : corners) {
        // Each level scales, then rotates about its pivot, then moves into the parent's space;
        // another order would give other corners.
        for (size_t i = 0; i < chain.size(); ++i) {
            const Vec3 scale = chain[i]->localScale();
            Vec2 p{c.x * scale.x, c.y * scale.y};
            if (const float degrees = chain[i]->localRotation(); degrees != 0.0f) {
                const float rad = degrees * 3.14159265358979f / 180.0f;
                p = {p.x * std::cos(rad) - p.y * std::sin(rad), p.x * std::sin(rad) + p.y * std::cos(rad)};
            }
            c = {p.x + positions[i].x, p.y + positions[i].y, c.z * scale.z + chain[i]->m_z};
        }
        // The chain stops at the first ancestor that is no RectTransform, which carries the corner
        // on from there.
        if (Transform* above = chain.back()->parent())
            c = above->transformPoint(c);
    }
    // A rotated rectangle gives a larger enclosing box: 100 by 100 turned 45 degrees becomes about
    // 141 by 141.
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
