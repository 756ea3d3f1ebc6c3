/*
 * Turns the carried character's damage upgrade into a whole number and adds it to the attack data
 * of the PlayerCombat on the same object. awake finds that component; start, which needs it, picks
 * the character and applies the bonus.
 */
#include "gameplay/vexo_character_meta_assigner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gameplay/carried_character.h"
#include "gameplay/loadout_stats.h"
#include "platform/base/log.h"
#include "platform/combat/player_combat.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {
constexpr int32_t kDamageItem = 1;
}

VexoCharacterMetaAssigner::VexoCharacterMetaAssigner() { field("_refPlayerCombat", _refPlayerCombat); }

void VexoCharacterMetaAssigner::awake() {
    if (auto* combat = gameObject().getComponent<PlayerCombat>())
        _refPlayerCombat = Ref<PlayerCombat>(*combat);
}

// 2.5 gives 2, 3.5 gives 4 and 40000 gives 32767; infinities and not-a-number give 0.
int16_t VexoCharacterMetaAssigner::damageBonus(float upgradeValue) {
    if (!std::isfinite(upgradeValue))
        return 0;
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    const double rounded = std::nearbyint(static_cast<double>(upgradeValue));
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    // The clamp must precede the cast: converting a double outside the 16-bit range is undefined.
    return static_cast<int16_t>(std::clamp(rounded, lo, hi));
}

// Adds to the stored damage in place, so a second call on the same fighter would add the bonus
// again.
void VexoCharacterMetaAssigner::applyBonus(PlayerCombat& combat, int16_t bonus) {
    for (DamageObject& attack : combat.PunchCombo)
        attack.damage += bonus;
    for (DamageObject& attack : combat.KickCombo)
        attack.damage += bonus;
    // The list holds addresses so that the sum lands in combat itself, not in copies.
    for (DamageObject* attack : {&combat.JumpKickData, &combat.GroundPunchData, &combat.GroundKickData})
        attack->damage += bonus;
}

void VexoCharacterMetaAssigner::start() {
    if (const CharacterModel* character = carriedCharacter(engine()))
        selectedPlayerModel = *character;
    if (!selectedPlayerModel) {
        Debug::log("Player meta is null , returning back");
        return;
    }
    // Index 1 needs at least two upgrade items; with fewer, the attacks stay unchanged.
    if (!_refPlayerCombat || selectedPlayerModel->upgradeItems.size() <= static_cast<size_t>(kDamageItem))
        return;
    applyBonus(*_refPlayerCombat, damageBonus(boughtAboveLevelZero(selectedPlayerModel->GetUpgradeItemById(kDamageItem))));
}

} // namespace vexo
