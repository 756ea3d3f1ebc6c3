/*
 * Finds the character model in play, taking the screen's selection first and otherwise matching
 * the spawned template against the catalogue, where the first match wins.
 */
#include "gameplay/carried_character.h"

#include "core/game_controller.h"
#include "economy/vexo_character_manager.h"
#include "gameplay/player_spawn_point.h"

namespace vexo {

const CharacterModel* carriedCharacter(Engine& engine) {
    const GameController* hub = GameController::existing(engine);
    const VexoCharacterManager* characters = hub ? hub->vexoCharacterManager.get() : nullptr;
    if (!characters)
        return nullptr;
    // The result points into the manager's own data, so it must not be kept after the manager goes
    // or its selection is cleared.
    if (characters->selectedCharacter)
        return &*characters->selectedCharacter;
    const PlayerSpawnPoint* spawn = engine.findObjectOfType<PlayerSpawnPoint>();
    if (!spawn || spawn->spawnedPrefab.empty())
        return nullptr;
    // The catalogue read every character's stored levels when it woke.
    for (const CharacterModel& model : characters->characterModels)
        if (model.characterPrefab == spawn->spawnedPrefab)
            return &model;
    return nullptr;
}

} // namespace vexo
