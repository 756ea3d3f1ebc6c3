#pragma once
// The character whose bought upgrades fight in the stage.
#include "economy/character_model.h"
#include "platform/engine/engine.h"

namespace vexo {

// The catalogue's selectedCharacter when the selection screen showed one in this run;
// otherwise the catalogue's character that the stage spawned (the template handed over by
// the menus, or the stage's default), with the levels stored for it, so a relaunch straight
// into a stage fights with what was paid for. nullptr without a catalogue or a match.
const CharacterModel* carriedCharacter(Engine& engine);

} // namespace vexo
