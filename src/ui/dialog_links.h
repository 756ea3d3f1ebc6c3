#pragma once
// What the exit dialog and the rate-us window share: their links, the way back to the
// main menu, and putting their sliding panels back where they were made.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/engine/math.h"

namespace vexo {

class Engine;
class RectTransform;

// "RateUs" and "Game1".."Game3" open their links; true when `action` is one of them.
bool openDialogLink(Engine& engine, std::string_view action);
void showMainMenu(Engine& engine);
// Stops each panel's slide and puts it at its position; a null panel is skipped.
void restoreSlides(Engine& engine, std::initializer_list<std::pair<RectTransform*, Vec2>> panels);

} // namespace vexo
