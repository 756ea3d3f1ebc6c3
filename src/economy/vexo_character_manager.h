#pragma once
// The characters catalogue: the authored characters, which of them the player owns, and
// the one chosen for play. Ownership and levels live in the stored preferences.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/character_model.h"
#include "platform/engine/engine.h"

namespace vexo {

class VexoCharacterManager : public Component {
public:
    std::vector<CharacterModel> characterModels;
    // Empty until the selection screen shows an owned character.
    std::optional<CharacterModel> selectedCharacter;

    static bool isCreated(Engine& engine);
    void awake() override;

    static constexpr const char* kUnlockedKey = "CharacterUnlocked";
    static std::string unlockedKey(int32_t position) { return kUnlockedKey + std::to_string(position); }

    void InitializePlayerPrefs();
    bool GetIsCharacterUnlocked(int32_t id) const;
    CharacterModel& GetCharacterModelWithId(int32_t id);
    void PurchaseCharacter(int32_t id);
};

} // namespace vexo
