/*
 * Derives a unit's picture afresh each frame from the CombatUnit and WorldSprite on the same
 * object. Nothing is remembered between frames, so values written to the sprite's id, flip or
 * flash elsewhere are overwritten.
 */
#include "platform/combat/world_sprite.h"

#include "platform/combat/combat_unit.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {
constexpr float kFlashTime = 0.12f;
}

WorldSprite::WorldSprite() {
    field("spriteId", spriteId);
    field("flipX", flipX);
}

UnitFigure::UnitFigure() { field("character", character); }

const char* UnitFigure::poseOf(UNITSTATE state) {
    switch (state) {
    case UNITSTATE::WALK: return "walk";
    case UNITSTATE::PUNCH:
    case UNITSTATE::ATTACK:
    case UNITSTATE::GROUNDPUNCH: return "punch";
    case UNITSTATE::KICK:
    case UNITSTATE::GROUNDKICK:
    case UNITSTATE::JUMPKICK: return "kick";
    case UNITSTATE::JUMPING:
    case UNITSTATE::LAND: return "jump";
    case UNITSTATE::DEFEND: return "defend";
    case UNITSTATE::HIT:
    case UNITSTATE::GROUNDHIT: return "hit";
    case UNITSTATE::KNOCKDOWN:
    case UNITSTATE::KNOCKDOWNGROUNDED:
    case UNITSTATE::STANDUP: return "down";
    case UNITSTATE::DEATH: return "death";
    // States without a picture of their own, such as THROW or PICKUPITEM, also end up here.
    default: return "idle";
    }
}

// Runs after update, so the pose shows the state that the unit's own update has just set.
void UnitFigure::lateUpdate() {
    auto* sprite = gameObject().getComponent<WorldSprite>();
    auto* unit = gameObject().getComponent<CombatUnit>();
    if (!sprite || !unit)
        return;
    sprite->spriteId = "fight/" + character + "/" + poseOf(unit->state());
    sprite->flipX = unit->currentDirection == DIRECTION::Right;
    const float since = unit->sinceLastDamage();
    // Fades from full white to none: 0.03 seconds after damage gives 1 - 0.25 = 0.75. A negative
    // time gives no flash.
    sprite->flash = since >= 0.0f && since < kFlashTime ? 1.0f - since / kFlashTime : 0.0f;
}

} // namespace vexo
