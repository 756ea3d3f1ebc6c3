#pragma once
// The fight's camera: its x follows the player, held so that the view stays inside the
// plane's bounds (the running wave's area) as long as the player's whole figure stays in
// view. The world painter reads it.
#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class CameraFollow : public Component {
public:
    Ref<GameObject> target;
    float viewWidth = 16.0f; // world units across a 1280 wide canvas; a wider one shows more

    float followSpeed = 6.0f;
    // Half the player's figure and a little room: kept inside the view at every moment.
    float targetHalfWidth = 1.0f;
    float x = 0.0f;          // the view's centre
    // Screen mapping: canvas units per unit of depth, and the canvas row (from the top, 720
    // high) of depth 0. Along x and height a unit is 1280 / viewWidth canvas units.
    float pixelsPerDepth = 50.0f;
    float groundRow = 640.0f;

    CameraFollow();
    void lateUpdate() override;
    void snap();

    // A world point as a point of the canvas, from its top-left corner.
    Vec2 toView(Vec3 world) const;
    float pixelsPerUnit() const { return kReferenceWidth / viewWidth; }
    // World units across the canvas as the screen's shape makes it.
    float shownWidth() const;

    static CameraFollow* current(Engine& engine);

private:
    static constexpr float kReferenceWidth = 1280.0f;
    float canvasWidth() const;
    float heldX(float wanted) const;
    float keepingTarget(float viewX) const;
};

} // namespace vexo
