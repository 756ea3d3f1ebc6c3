#pragma once
// The two environments a stage is fought in, loaded on top of "Game": ground, backdrop,
// props and breakable crates, each along the whole length of the waves.
namespace vexo {

class Engine;

inline constexpr const char* kSwampScene = "Stage_Swamp";
inline constexpr const char* kNinjaScene = "Stage_Ninja";

void registerEnvironmentScenes(Engine& engine);

} // namespace vexo
