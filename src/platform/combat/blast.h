#pragma once
// A hit on an area of the plane after a delay: a grenade that lands where it was thrown,
// an air strike over the whole view. While it waits, its own picture (a WorldSprite on
// the object, if any) is the warning, or the thrown thing flying its arc; then every
// living unit tagged `targetTag` within `halfWidth` along x and `halfDepth` in depth of
// its position is hit with `damage` at once, the explosions are made and it is gone.
#include <string>

#include "platform/combat/damage_object.h"
#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class Blast : public Component {
public:
    float delay = 1.0f;
    float halfWidth = 1.5f;
    float halfDepth = 1.0f;
    DamageObject damage;
    std::string targetTag = "Enemy";
    std::string explosionTemplate = "Explosion"; // "" for none
    // Explosions spread evenly over the width (one in the middle when 1).
    int explosionCount = 1;
    std::string blastSFX = "explosion";
    // A thrown blast flies from `thrownFrom` to its position in `delay` seconds, peaking
    // `arcHeight` above the straight line.
    bool thrown = false;
    Vec3 thrownFrom;
    float arcHeight = 1.5f;

    Blast();
    void start() override;
    void update() override;

    // Hits the area now and returns how many units it hit; the blast is gone after.
    int detonate();
    bool detonated() const { return m_detonated; }

private:
    float m_elapsed = 0.0f;
    bool m_started = false;
    bool m_detonated = false;
    Vec3 m_target;
    Ref<GameObject> m_picture;
};

// Every living unit tagged `tag` inside the box (x ± halfWidth, z ± halfDepth) is hit
// with `damage`; returns how many were hit.
int hitArea(Engine& engine, Vec3 centre, float halfWidth, float halfDepth, const std::string& tag,
            const DamageObject& damage);

} // namespace vexo
