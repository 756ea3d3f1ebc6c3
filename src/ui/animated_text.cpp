/*
 * Schedules the notice's removal as soon as it is enabled and raises it over the same time, so
 * movement and lifetime end together.
 */
#include "ui/animated_text.h"

#include "platform/tween/tween_to.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

namespace {
constexpr float kLife = 0.8f;
constexpr float kRise = 80.0f;
} // namespace

AnimatedText::AnimatedText() {
    field("desc", desc);
}

void AnimatedText::awake() { expose("DisableNow", &AnimatedText::DisableNow); }

void AnimatedText::onEnable() {
    // The call goes by name, so this string must match the one awake exposes.
    invoke("DisableNow", kLife);
    // The rise starts from the anchored position and moves the local one.
    const RectTransform* rect = rectTransformOf(gameObject());
    const Vec2 from = rect ? rect->anchoredPosition() : transform().localPosition().xy();
    // From a height of 100 the rise ends at 180; z becomes 0.
    tween::localMove(transform(), {from.x, from.y + kRise, 0.0f}, kLife);
}

void AnimatedText::setText(const std::string& s) {
    if (desc)
        desc->text = s;
}

void AnimatedText::DisableNow() { engine().destroy(gameObject()); }

} // namespace vexo
