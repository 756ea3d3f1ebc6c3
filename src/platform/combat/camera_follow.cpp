#include "platform/combat/camera_follow.h"

#include <algorithm>

#include "platform/combat/plane_bounds.h"
#include "platform/combat/player_combat.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {
constexpr float kViewPixelsWide = 1280.0f;
}

CameraFollow::CameraFollow() { field("x", x); }

CameraFollow* CameraFollow::current(Engine& engine) { return engine.registeredOfType<CameraFollow>().first(); }

float CameraFollow::heldX(float wanted) const {
    const PlaneBounds& b = PlaneBounds::of(engine());
    const float half = viewWidth * 0.5f;
    if (b.maxX - b.minX <= viewWidth)
        return (b.minX + b.maxX) * 0.5f;
    return std::clamp(wanted, b.minX + half, b.maxX - half);
}

void CameraFollow::snap() {
    if (target)
        x = heldX(target->transform().position().x);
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
}

Vec2 CameraFollow::toView(Vec3 world) const {
    const float ppu = pixelsPerUnit();
    return {kViewPixelsWide * 0.5f + (world.x - x) * ppu, groundRow - world.z * pixelsPerDepth - world.y * ppu};
}

} // namespace vexo
