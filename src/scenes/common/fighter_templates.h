#pragma once
// The fighter templates the game scene registers, one per playable hero. They live here,
// below both the fight and the loadout, so that a character file is checked against them
// where it is read: a hero whose "characterPrefab" names none could be bought, and its
// stage would then have no player.
#include <algorithm>
#include <array>
#include <string_view>

namespace vexo {

inline constexpr std::array<std::string_view, 3> kFighterTemplates = {"Player_Ranger", "Player_Kunoichi",
                                                                      "Player_Juggernaut"};

constexpr bool isFighterTemplate(std::string_view name) {
    return std::find(kFighterTemplates.begin(), kFighterTemplates.end(), name) != kFighterTemplates.end();
}

} // namespace vexo
