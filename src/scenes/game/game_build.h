#pragma once
// The stage scene ("Game") is built by the fight's scene builder; the stage round and the
// loadout add their interface to its canvas through these builders.
#include "platform/engine/engine.h"

namespace vexo {

class MenuManager;

struct GameBuild {
    Engine& engine;
    GameObject& canvas; // the stage's interface canvas, over the world
    // The kit's menus, each an empty screen under the canvas until a builder fills it.
    MenuManager* menus = nullptr;
};

// Countdown, clock, level complete, game over with save-me, pause.
void buildStageFlowUi(GameBuild& game);
// The gun's and the consumables' buttons, counts and bars over the fight.
void buildLoadoutHud(GameBuild& game);
// The store that the pause and save-me screens open, closing back to play.
void buildInGameStore(GameBuild& game);

} // namespace vexo
