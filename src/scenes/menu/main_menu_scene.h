/*
 * Gives the main menu scene's name and the function that registers it.
 */
#pragma once
namespace vexo {

class Engine;

inline constexpr const char* kMainMenuScene = "MainMenuNew";

void registerMainMenuScene(Engine& engine);

} // namespace vexo
