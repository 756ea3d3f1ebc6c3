#include "platform/combat/camera_follow.h"

#include <algorithm>

#include "platform/combat/plane_bounds.h"
#include "platform/combat/player_combat.h"
#include "platform/engine/engine.h"
#include "platform/ui/screen_shape.h"

namespace vexo {

CameraFollow::CameraFollow() { field("x", x); }

CameraFollow* CameraFollow::current(Engine& engine) { return engine.registeredOfType<CameraFollow>().first(); }

float CameraFollow::canvasWidth() const { return engine().service<ScreenShape>().canvasSize().x; }

float CameraFollow::shownWidth() const { return canvasWidth() / pixelsPerUnit(); }

float CameraFollow::heldX(float wanted) const {
    const PlaneBounds& b = PlaneBounds::of(engine());
    const float shown = shownWidth();
    const float half = shown * 0.5f;
    if (b.maxX - b.minX <= shown)
        return (b.minX + b.maxX) * 0.5f;
    return std::clamp(wanted, b.minX + half, b.maxX - half);
}

float CameraFollow::keepingTarget(float viewX) const {
    if (!target)
        return viewX;
    // The area's hold gives way to the player: the whole figure stays on screen even
    // when the area is narrower than the view or has moved on ahead of the player.
    const float reach = std::max(0.0f, viewWidth * 0.5f - targetHalfWidth);
    const float px = target->transform().position().x;
    return std::clamp(viewX, px - reach, px + reach);
}

void CameraFollow::snap() {
    if (target)
        x = keepingTarget(heldX(target->transform().position().x));
}

void CameraFollow::lateUpdate() {
    if (!target) {
        // The player is spawned by the scene; the camera picks it up and starts on it.
        if (auto* player = engine().findObjectOfType<PlayerCombat>()) {
            target = Ref<GameObject>(player->gameObject());
            snap();
        }
        return;
    }
    const float wanted = heldX(target->transform().position().x);
    const float dt = engine().time().unscaledDeltaTime;
    x += (wanted - x) * std::min(1.0f, followSpeed * dt);
    // The easing never lags the player out of the view.
    x = keepingTarget(x);
}

Vec2 CameraFollow::toView(Vec3 world) const {
    const float ppu = pixelsPerUnit();
    return {canvasWidth() * 0.5f + (world.x - x) * ppu, groundRow - world.z * pixelsPerDepth - world.y * ppu};
}

} // namespace vexo
