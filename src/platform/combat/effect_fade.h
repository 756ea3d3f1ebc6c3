#pragma once
// A short-lived picture of the fight (a muzzle flash, an explosion, a warning marker):
// its WorldSprite grows from `startScale` to `endScale` of its size and fades out over
// `life` seconds, then the object is gone.
#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class EffectFade : public Component {
public:
    float life = 0.3f;
    float startScale = 0.8f;
    float endScale = 1.3f;
    // The picture stays whole for this share of its life before it fades.
    float holdShare = 0.3f;

    void start() override;
    void update() override;

private:
    Vec2 m_size;
    float m_age = 0.0f;
};

} // namespace vexo
