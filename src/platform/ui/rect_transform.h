#pragma once
// The transform of interface objects. Its rectangle is placed relative to the parent's
// rectangle: the anchors mark two points of the parent's rectangle (as fractions of its
// size), the offsets are the distances of this rectangle's corners from those points, and
// the pivot is the point of this rectangle that `anchoredPosition` places, measured from
// the point between the anchors that the pivot selects.
//
// A parent without a RectTransform counts as a rectangle of size zero at its origin, so a
// root's rectangle is just its size delta around its local position.
#include "platform/engine/transform.h"

namespace vexo {

class RectTransform : public Transform {
public:
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    Vec2 sizeDelta() const { return m_sizeDelta; }
    void setAnchorMin(Vec2 a) { m_anchorMin = a; }
    void setAnchorMax(Vec2 a) { m_anchorMax = a; }
    void setAnchors(Vec2 min, Vec2 max);
    // Moves the rectangle so that the new pivot sits where the anchored position says.
    void setPivot(Vec2 p) { m_pivot = p; }
    void setAnchoredPosition(Vec2 p) { m_anchoredPosition = p; }
    void setSizeDelta(Vec2 s) { m_sizeDelta = s; }

    // Lower-left and upper-right corners relative to their anchors. Setting one corner
    // leaves the other where it is.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // Fills the parent: anchors at its corners, both offsets zero.
    void stretchToParent();
    // Sets the size along the current anchors, keeping the pivot in place.
    void setSize(Vec2 size);

    // Local position of the pivot in the parent's space (the parent's pivot is its origin).
    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 p) override;

    // This rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    // The box around the rectangle's corners in world space. Walks the parents once, so
    // the front end can call it for every widget of every frame.
    Rect worldRect() const;
    bool containsWorldPoint(Vec2 world) const { return worldRect().contains(world); }

    // The parent's rectangle in the parent's space; size zero when it has none.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

private:
    Vec2 anchorReference(const Rect& parent) const;
    Rect rectIn(const Rect& parent) const;

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta{100.0f, 100.0f};
    float m_z = 0.0f;
};

// The rectangle of an object, when it has one.
RectTransform* rectTransformOf(GameObject& object);

} // namespace vexo
