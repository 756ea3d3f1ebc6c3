#pragma once
// Which interface objects lie under a point of the canvas.
//
// Canvases are searched in sorting order, and each in hierarchy order: later siblings and
// children are drawn over earlier ones, so the last object hit is the topmost. An object
// catches taps when it is active, has a rectangle containing the point, the canvas groups
// above let raycasts through (and are not fully transparent), and it carries an enabled
// selectable widget or a graphic marked as a raycast target.
#include <vector>

#include "platform/base/math.h"

namespace vexo {

class Engine;
class GameObject;
class Button;
class Selectable;

// Every object catching taps at `canvasPoint`, topmost first.
std::vector<GameObject*> raycastAll(Engine& engine, Vec2 canvasPoint);

// The widget a tap at `canvasPoint` goes to: the nearest enabled selectable at or above the
// topmost object hit. nullptr when nothing is hit or the topmost object belongs to no
// widget: a plain image over a button shields it. A widget that is not interactable still
// takes the tap and does nothing with it.
Selectable* tapTargetAt(Engine& engine, Vec2 canvasPoint);

// Every active button whose rectangle holds the point, topmost first, whether or not
// something covers it.
std::vector<Button*> buttonsAt(Engine& engine, Vec2 canvasPoint);

} // namespace vexo
