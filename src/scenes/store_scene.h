#pragma once
namespace vexo {

class Engine;

inline constexpr const char* kStoreScene = "Store";

// A full-screen store that returns to the menu.
void registerStoreScene(Engine& engine);

} // namespace vexo
