#pragma once
// The picture of a world object: a sprite standing on the object's position (its foot at
// the bottom centre), drawn in depth order: further back first.
#include <string>

#include "platform/engine/component.h"
#include "platform/combat/unit_state.h"
#include "platform/base/math.h"

namespace vexo {

class WorldSprite : public Component {
public:
    std::string spriteId;
    Vec2 size{1.0f, 1.0f}; // world units
    bool flipX = false;
    Color tint = Color::white();
    float flash = 0.0f;     // 0..1 of white over the picture
    float depthBias = 0.0f; // added to z when sorting: backdrops far back, sparks in front
    bool shadow = false;    // a dark ellipse on the ground under it

    WorldSprite();
};

// Follows a unit's state with its pose "fight/<character>/<pose>", its facing, a short
// white flash after damage, a blink while untouchable and a tint while it winds up a blow
// or reels from a broken guard.
class UnitFigure : public Component {
public:
    std::string character;
    UnitFigure();
    void lateUpdate() override;

    // "idle", "walk", "punch", "kick", "jump", "defend", "hit", "down", "death"; a wind-up
    // (ATTACK) draws back as "defend".
    static const char* poseOf(UNITSTATE state);
};

} // namespace vexo
