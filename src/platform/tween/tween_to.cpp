/*
 * Packs a request and hands it to the engine's Tweens service, which owns the running record; the
 * returned handle only names it. No start value is read here, as Tweens captures it when the tween
 * starts. Float and Vec2 values are widened to Vec3, so one interpolation serves them all.
 */
#include "platform/tween/tween_to.h"

#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace vexo {
namespace tween {

namespace {
// The kind decides which type Tweens casts the target to, so the two must match; the parameter
// types of the functions below ensure that.
Tween make(TweenKind kind, Component& target, Vec3 to, float duration) {
    TweenRequest request;
    request.kind = kind;
    request.target = &target;
    request.to = to;
    request.duration = duration;
    return target.engine().service<Tweens>().add(std::move(request));
}
} // namespace

Tween anchorPos(RectTransform& target, Vec2 to, float duration) {
    return make(TweenKind::AnchorPos, target, Vec3(to), duration);
}

Tween anchorPosX(RectTransform& target, float x, float duration) {
    // The zeros are placeholders: for this kind only x is applied.
    return make(TweenKind::AnchorPosX, target, {x, 0.0f, 0.0f}, duration);
}

Tween anchorPosY(RectTransform& target, float y, float duration) {
    return make(TweenKind::AnchorPosY, target, {0.0f, y, 0.0f}, duration);
}

Tween scale(Transform& target, Vec3 to, float duration) { return make(TweenKind::Scale, target, to, duration); }

Tween punchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    TweenRequest request;
    request.kind = TweenKind::PunchScale;
    request.target = &target;
    // Here this is the swing, not an end value; the scale comes back to where it started.
    request.to = punch;
    request.duration = duration;
    request.vibrato = vibrato;
    request.elasticity = elasticity;
    return target.engine().service<Tweens>().add(std::move(request));
}

Tween localMove(Transform& target, Vec3 to, float duration) { return make(TweenKind::LocalMove, target, to, duration); }

Tween vec3To(Component& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
    // The returned default handle ignores every call, so a chained setEase() or onComplete() still
    // works.
    if (!get || !set)
        return {};
    TweenRequest request;
    request.kind = TweenKind::Value;
    request.target = &owner;
    request.to = to;
    request.duration = duration;
    request.get = std::move(get);
    request.set = std::move(set);
    return owner.engine().service<Tweens>().add(std::move(request));
}

Tween floatTo(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    // Tested before wrapping, since the lambdas below are never empty and would pass the check in
    // vec3To().
    if (!get || !set)
        return {};
    return vec3To(
        owner, [get = std::move(get)] { return Vec3{get(), 0.0f, 0.0f}; },
        [set = std::move(set)](Vec3 v) { set(v.x); }, {to, 0.0f, 0.0f}, duration);
}

Tween vec2To(Component& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
    if (!get || !set)
        return {};
    return vec3To(
        owner, [get = std::move(get)] { return Vec3(get()); }, [set = std::move(set)](Vec3 v) { set(v.xy()); },
        Vec3(to), duration);
}

// Fill it, or give it a delay, before the next Tweens phase: an empty timeline has length 0 and
// completes on its first step.
Sequence sequence(Component& owner) { return owner.engine().service<Tweens>().addSequence(owner); }

} // namespace tween
} // namespace vexo
