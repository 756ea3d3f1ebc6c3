#pragma once
// The character chosen in the menus, handed to the stage scene: what to spawn as the
// player, its portrait and the name on its health bar. Class-wide values that live for
// the whole run (a new engine starts with the defaults).
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

struct GlobalPlayerData {
    std::string Player1Prefab;     // template name of the character; "" for none
    std::string PlayerHUDPortrait; // sprite id; "" for none
    std::string PlayerName = "Player";

    static GlobalPlayerData& of(Engine& engine) { return engine.statics<GlobalPlayerData>(); }
};

} // namespace vexo
