#pragma once
// The world of the gameplay scene: level settings, camera, input, the player's spawn point
// with one start marker per stage, and one wave set per stage of the mission.
namespace vexo {

class Engine;
class GameObject;
struct WaveContent;

inline constexpr int kStageCount = 20;

GameObject& buildFightWorld(Engine& e, const WaveContent& content, int mission);

} // namespace vexo
