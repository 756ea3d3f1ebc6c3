#pragma once
// The templates of the fight: the player's characters, one enemy per authored kind, and
// the props (crates, their debris, the health pickup, the projectile).
namespace vexo {

class Engine;
struct WaveContent;

inline constexpr const char* kDefaultPlayer = "Player_Ranger";

void registerFightTemplates(Engine& engine, const WaveContent& content);

} // namespace vexo
