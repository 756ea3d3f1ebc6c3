#pragma once
// The stage's sound-effect player: the named effects the fight plays (hits, blocks,
// pickups), each kept from piling up on itself within a few frames.
namespace vexo {

class Engine;
class GameObject;

void addFightAudio(Engine& engine, GameObject& parent);

} // namespace vexo
