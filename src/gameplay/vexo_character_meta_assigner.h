#pragma once
// On the player's character: adds the carried character's bought damage to its attacks
// once, on its first frame, whether or not the hero screen was shown in this run.
#include <cstdint>
#include <optional>

#include "economy/character_model.h"
#include "platform/engine/component.h"

namespace vexo {

class PlayerCombat;

class VexoCharacterMetaAssigner : public Component {
public:
    Ref<PlayerCombat> _refPlayerCombat;
    std::optional<CharacterModel> selectedPlayerModel;

    VexoCharacterMetaAssigner();
    void awake() override;
    void start() override;

    // The damage upgrade as a whole number: nearest, halves to even, held in 16 bits.
    static int16_t damageBonus(float upgradeValue);
    // Every attack gains the bonus. The bonus is what the damage item's stored level holds
    // above level 0, so an unbought hero fights with the template's blows; the ground
    // attacks and the jump kick gain it too rather than deal it alone, which would leave
    // them at 0 before the first purchase.
    static void applyBonus(PlayerCombat& combat, int16_t bonus);
};

} // namespace vexo
