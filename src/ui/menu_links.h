#pragma once
// What the menu screens share: switching screens through the scene's screen handler, the
// dialogs' outside links, and putting sliding panels back where they were made.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/screen_id.h"
#include "platform/base/math.h"

namespace vexo {

class Engine;
class RectTransform;

// "RateUs" and "Game1".."Game3" open their links; true when `action` is one of them.
bool openDialogLink(Engine& engine, std::string_view action);
// Nothing when the scene has no screen handler.
void showScreen(Engine& engine, ScreenId id);
inline void showMainMenu(Engine& engine) { showScreen(engine, ScreenId::MainMenu); }
// Stops each panel's slide and puts it at its position; a null panel is skipped.
void restoreSlides(Engine& engine, std::initializer_list<std::pair<RectTransform*, Vec2>> panels);

} // namespace vexo
