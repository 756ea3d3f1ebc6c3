#pragma once
namespace vexo {

class Engine;

inline constexpr const char* kGameScene = "Game";

// "Game" and its environments "Stage_Swamp" and "Stage_Ninja".
void registerGameScene(Engine& engine);

} // namespace vexo
