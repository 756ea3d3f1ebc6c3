#pragma once
// The small value sets of the combat kit, with the numbers the game stores and compares.
namespace vexo {

// Facing and projectile directions; the signs follow the kit's side view, where a unit
// that faces `Right` looks towards negative x.
enum class DIRECTION { Right = -1, Left = 1, Up = 2, Down = -2 };

// How far an enemy is from its target, nearest first.
enum class RANGE { ATTACKRANGE = 0, CLOSERANGE = 1, MIDRANGE = 2, FARRANGE = 3 };

enum class ENEMYTACTIC { ENGAGE = 0, KEEPCLOSEDISTANCE = 1, KEEPMEDIUMDISTANCE = 2, KEEPFARDISTANCE = 3, STANDSTILL = 4 };

// The fists and feet, then what the player carries in: the gun and the consumables.
enum class INPUTACTION { PUNCH, KICK, JUMP, DEFEND, SHOOT, RELOAD, MEDIPACK, MISSILE, AIRSTRIKE, GRENADE };
inline constexpr int kInputActionCount = static_cast<int>(INPUTACTION::GRENADE) + 1;

enum class INPUTTYPE { KEYBOARD, JOYPAD, TOUCHSCREEN };

// x of a unit's facing on the plane: +1 or -1.
inline float facingSign(DIRECTION d) { return d == DIRECTION::Right ? -1.0f : 1.0f; }

} // namespace vexo
