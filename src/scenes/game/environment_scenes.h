#pragma once
// The environments a stage is fought in, loaded on top of "Game": ground, backdrop, props
// and breakable crates, each along the whole length of the waves. Mission 1 fights in the
// swamp and the monastery of the Black Marsh, mission 2 on the docks of Iron Harbour,
// mission 3 on Skyfall Ridge.
namespace vexo {

class Engine;

inline constexpr const char* kSwampScene = "Stage_Swamp";
inline constexpr const char* kNinjaScene = "Stage_Ninja";
inline constexpr const char* kHarbourScene = "Stage_Harbour";
inline constexpr const char* kRidgeScene = "Stage_Ridge";

void registerEnvironmentScenes(Engine& engine);

} // namespace vexo
