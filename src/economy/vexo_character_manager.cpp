#include "economy/vexo_character_manager.h"

#include "core/game_controller.h"
#include "core/single_instance.h"

namespace vexo {

bool VexoCharacterManager::isCreated() { return vexo::isCreated<VexoCharacterManager>(); }

void VexoCharacterManager::awake() {
    if (claimSingleInstance(*this, GameController::Instance().vexoCharacterManager))
        InitializePlayerPrefs();
}

void VexoCharacterManager::InitializePlayerPrefs() {
    Prefs& prefs = engine().prefs();
    for (size_t i = 0; i < characterModels.size(); ++i) {
        const std::string key = unlockedKey(static_cast<int32_t>(i));
        if (!prefs.hasKey(key))
            prefs.setInt(key, i == 0 ? 1 : 0);
    }
    for (CharacterModel& model : characterModels)
        model.initializeCharacter();
}

bool VexoCharacterManager::GetIsCharacterUnlocked(int32_t id) const {
    return engine().prefs().getInt(unlockedKey(id), 0) != 0;
}

CharacterModel& VexoCharacterManager::GetCharacterModelWithId(int32_t id) {
    return characterModels.at(static_cast<size_t>(id));
}

void VexoCharacterManager::PurchaseCharacter(int32_t id) { engine().prefs().setInt(unlockedKey(id), 1); }

} // namespace vexo
