/*
 * Converts points, scale and rotation between an object's own space and world space by recursing
 * up the parent chain. transformPoint scales, rotates, translates, then hands the result to the
 * parent; inverseTransformPoint starts at the outermost parent and undoes those steps in reverse.
 */
#include "platform/engine/transform.h"

#include <cmath>

#include "platform/engine/game_object.h"

namespace vexo {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0.0f)
        return v;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // With scale 2, rotation 90 and position (5, 0), the point (1, 0) scales to (2, 0), turns to
    // (0, 2) and lands at (5, 2).
    Vec3 p = rotateZ(local.scaled(m_localScale), m_localRotation) + localPosition();
    return parent() ? parent()->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent() ? parent()->inverseTransformPoint(world) : world;
    Vec3 p = rotateZ(inParent - localPosition(), -m_localRotation);
    // A zero scale has no inverse, so that axis yields 0 rather than infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(p.x, m_localScale.x), safeDiv(p.y, m_localScale.y), safeDiv(p.z, m_localScale.z)};
}

Vec3 Transform::position() const {
    return parent() ? parent()->transformPoint(localPosition()) : localPosition();
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent() ? parent()->inverseTransformPoint(world) : world);
}

Vec3 Transform::lossyScale() const {
    return parent() ? parent()->lossyScale().scaled(m_localScale) : m_localScale;
}

float Transform::rotation() const {
    return parent() ? parent()->rotation() + m_localRotation : m_localRotation;
}

} // namespace vexo
