#include "platform/combat/world_sprite.h"

#include <string_view>

#include "platform/combat/combat_unit.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {
constexpr float kFlashTime = 0.12f;
constexpr std::string_view kPosePrefix = "fight/";

// Whether `id` reads "fight/<character>/<pose>".
bool spellsPose(std::string_view id, std::string_view character, std::string_view pose) {
    const size_t length = kPosePrefix.size() + character.size() + 1 + pose.size();
    return id.size() == length && id.starts_with(kPosePrefix) && id.substr(kPosePrefix.size(), character.size()) == character &&
           id[kPosePrefix.size() + character.size()] == '/' && id.ends_with(pose);
}
constexpr double kBlinkPeriod = 0.1;
constexpr float kBlinkAlpha = 0.3f;
// A broken guard shows: the figure reels, washed in the spark's yellow.
constexpr Color kGuardBrokenTint{1.0f, 0.85f, 0.35f, 1.0f};
// A blow wound up glows red: the strongest attacks announce themselves.
constexpr Color kWindUpTint{1.0f, 0.45f, 0.4f, 1.0f};
} // namespace

WorldSprite::WorldSprite() {
    field("spriteId", spriteId);
    field("flipX", flipX);
}

UnitFigure::UnitFigure() { field("character", character); }

const char* UnitFigure::poseOf(UNITSTATE state) {
    switch (state) {
    case UNITSTATE::WALK: return "walk";
    case UNITSTATE::PUNCH:
    case UNITSTATE::GROUNDPUNCH: return "punch";
    // Winding up a blow: drawn back, arms up, before it comes.
    case UNITSTATE::ATTACK: return "defend";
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
    default: return "idle";
    }
}

void UnitFigure::lateUpdate() {
    auto* sprite = gameObject().getComponent<WorldSprite>();
    auto* unit = gameObject().getComponent<CombatUnit>();
    if (!sprite || !unit)
        return;
    // Written only when the pose or the character changed: assigned in place, so once the
    // longest pose has been shown the id's room suffices and a frame allocates nothing.
    const char* pose = poseOf(unit->state());
    if (!spellsPose(sprite->spriteId, character, pose))
        sprite->spriteId.assign(kPosePrefix).append(character).append("/").append(pose);
    sprite->flipX = unit->currentDirection == DIRECTION::Right;
    const float since = unit->sinceLastDamage();
    sprite->flash = since >= 0.0f && since < kFlashTime ? 1.0f - since / kFlashTime : 0.0f;
    // An untouchable unit blinks, on game time: a paused game holds the blink too.
    const bool dim = unit->isInvulnerable() &&
                     static_cast<long long>(engine().time().time / kBlinkPeriod) % 2 == 0;
    const bool windingUp = unit->state() == UNITSTATE::ATTACK;
    sprite->tint = unit->isGuardBroken() ? kGuardBrokenTint : windingUp ? kWindUpTint : Color::white();
    sprite->tint.a = dim ? kBlinkAlpha : 1.0f;
}

} // namespace vexo
