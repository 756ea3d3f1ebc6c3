/*
 * Keeps the character catalogue in step with the stored preferences. Waking claims the
 * single-instance slot and, only if that succeeds, loads ownership and each model's levels; later
 * ownership checks and purchases go straight to the preferences under the same key.
 */
#include "economy/vexo_character_manager.h"

#include "core/game_controller.h"
#include "core/single_instance.h"
#include "economy/ownership_keys.h"

namespace vexo {

bool VexoCharacterManager::isCreated(Engine& engine) { return vexo::isCreated<VexoCharacterManager>(engine); }

void VexoCharacterManager::awake() {
    if (claimSingleInstance(*this, GameController::Instance(engine()).vexoCharacterManager))
        InitializePlayerPrefs();
}

void VexoCharacterManager::InitializePlayerPrefs() {
    initializeOwnership(engine().prefs(), kUnlockedKey, characterModels.size());
    for (CharacterModel& model : characterModels)
        model.initializeCharacter(engine().prefs());
}

bool VexoCharacterManager::GetIsCharacterUnlocked(int32_t id) const {
    return isOwned(engine().prefs(), kUnlockedKey, id);
}

CharacterModel& VexoCharacterManager::GetCharacterModelWithId(int32_t id) {
    // at() throws for an id outside the catalogue; a negative id turns into a huge index and
    // throws as well.
    return characterModels.at(static_cast<size_t>(id));
}

void VexoCharacterManager::PurchaseCharacter(int32_t id) { setOwned(engine().prefs(), kUnlockedKey, id); }

} // namespace vexo
