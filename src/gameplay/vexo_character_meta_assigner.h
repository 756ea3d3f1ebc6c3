#pragma once
// On the player's character: adds the chosen character's damage upgrade to its attacks
// once, on its first frame.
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
    // Punch and kick combos gain the bonus; jump kick, ground punch and ground kick deal it.
    static void applyBonus(PlayerCombat& combat, int16_t bonus);
};

} // namespace vexo
