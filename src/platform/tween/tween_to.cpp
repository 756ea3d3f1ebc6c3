#include "platform/tween/tween_to.h"

#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace vexo {
namespace tween {

namespace {
Tween make(TweenKind kind, Component& target, Vec3 to, float duration) {
    TweenSpec spec;
    spec.kind = kind;
    spec.target = &target;
    spec.to = to;
    spec.duration = duration;
    return target.engine().service<Tweens>().add(std::move(spec));
}
} // namespace

Tween anchorPos(RectTransform& target, Vec2 to, float duration) {
    return make(TweenKind::AnchorPos, target, Vec3(to), duration);
}

Tween anchorPosX(RectTransform& target, float x, float duration) {
    return make(TweenKind::AnchorPosX, target, {x, 0.0f, 0.0f}, duration);
}

Tween anchorPosY(RectTransform& target, float y, float duration) {
    return make(TweenKind::AnchorPosY, target, {0.0f, y, 0.0f}, duration);
}

Tween scale(Transform& target, Vec3 to, float duration) { return make(TweenKind::Scale, target, to, duration); }

Tween punchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    TweenSpec spec;
    spec.kind = TweenKind::PunchScale;
    spec.target = &target;
    spec.to = punch;
    spec.duration = duration;
    spec.vibrato = vibrato;
    spec.elasticity = elasticity;
    return target.engine().service<Tweens>().add(std::move(spec));
}

Tween localMove(Transform& target, Vec3 to, float duration) { return make(TweenKind::LocalMove, target, to, duration); }

Tween vec3To(Component& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
    if (!get || !set)
        return {};
    TweenSpec spec;
    spec.kind = TweenKind::Value;
    spec.target = &owner;
    spec.to = to;
    spec.duration = duration;
    spec.get = std::move(get);
    spec.set = std::move(set);
    return owner.engine().service<Tweens>().add(std::move(spec));
}

Tween floatTo(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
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

Sequence sequence(Component& owner) { return owner.engine().service<Tweens>().addSequence(owner); }

} // namespace tween
} // namespace vexo
