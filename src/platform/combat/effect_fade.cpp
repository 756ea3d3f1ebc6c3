/*
 * Ages by frame time and rewrites the sprite's size and alpha from the size read at start.
 */
#include "platform/combat/effect_fade.h"

#include "platform/combat/world_sprite.h"
#include "platform/engine/engine.h"

namespace vexo {

void EffectFade::start() {
    if (auto* sprite = gameObject().getComponent<WorldSprite>())
        m_size = sprite->size;
}

void EffectFade::update() {
    m_age += engine().time().deltaTime;
    const float t = life > 0.0f ? clamp01(m_age / life) : 1.0f;
    if (auto* sprite = gameObject().getComponent<WorldSprite>()) {
        sprite->size = m_size * (startScale + (endScale - startScale) * t);
        // With holdShare 0.3, t = 0.65 gives 0.35 / 0.7 = 0.5; at holdShare 1 the division is
        // never reached.
        sprite->tint.a = t <= holdShare ? 1.0f : clamp01((1.0f - t) / (1.0f - holdShare));
    }
    if (t >= 1.0f)
        engine().destroy(gameObject());
}

} // namespace vexo
