#pragma once
// Position, rotation and scale of an object relative to its parent. Every GameObject has
// exactly one, created with it; interface objects use RectTransform (platform/ui), which
// derives its local position from anchors and pivot.
#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class Transform : public Component {
public:
    // Told of every change of this transform's own position (a parent's move is not told):
    // what keeps objects ordered by position follows them without looking every frame.
    class MoveListener {
    public:
        virtual void moved(Transform& transform) = 0;

    protected:
        ~MoveListener() = default;
    };
    // One listener at a time; it clears itself before it dies.
    void setMoveListener(MoveListener* listener) { m_moveListener = listener; }
    MoveListener* moveListener() const { return m_moveListener; }

    virtual Vec3 localPosition() const { return m_localPosition; }
    virtual void setLocalPosition(Vec3 p) {
        m_localPosition = p;
        if (m_moveListener)
            m_moveListener->moved(*this);
    }

    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(Vec3 s) { m_localScale = s; }

    // Rotation about the view axis, in degrees; the game is played on a plane.
    float localRotation() const { return m_localRotation; }
    void setLocalRotation(float degrees) { m_localRotation = degrees; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;

    // Maps a point from this transform's local space to world space and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const;

private:
    Vec3 m_localPosition;
    Vec3 m_localScale = Vec3::one();
    float m_localRotation = 0.0f;
    MoveListener* m_moveListener = nullptr;
};

} // namespace vexo
