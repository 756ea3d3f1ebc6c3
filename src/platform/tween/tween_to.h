#pragma once
// Making tweens. Each starts from the target's value when it starts (after its delay),
// reaches `to` after `duration` seconds of game time, eases linearly unless told otherwise,
// and ends silently when its target dies:
//
//   tween::anchorPosY(top, 240, 0.8f).onComplete([this] { showBadge(); });
//   tween::scale(badge, {1, 1, 1}, 0.8f).setEase(Ease::OutBounce).onComplete([this] { ... });
//   tween::sequence(*this).prependInterval(0.4f).append(tween::scale(star, one, 0.4f));
#include <functional>

#include "platform/engine/transform.h"
#include "platform/tween/tween.h"

namespace vexo {

class RectTransform;

namespace tween {

Tween anchorPos(RectTransform& target, Vec2 to, float duration);
// One axis of the anchored position; the other axis is left as it is each frame.
Tween anchorPosX(RectTransform& target, float x, float duration);
Tween anchorPosY(RectTransform& target, float y, float duration);
Tween scale(Transform& target, Vec3 to, float duration);
// Swings the scale out by `punch` and back to where it was; see punch.h.
Tween punchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween localMove(Transform& target, Vec3 to, float duration);

// Any value reached through a getter and a setter; the tween lives as long as `owner`.
Tween floatTo(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween vec2To(Component& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
Tween vec3To(Component& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);

// An empty timeline that lives as long as `owner`.
Sequence sequence(Component& owner);

} // namespace tween
} // namespace vexo
