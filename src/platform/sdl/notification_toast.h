#pragma once
// The window's toast: a title and a text in a bar at the bottom of the game view, for a local
// notification the device has just shown (a few seconds of real time) and for notices of
// the window itself.
#include <string_view>

namespace vexo {
class Engine;
}

namespace vexo::sdl {

class CanvasPainter;
class Letterbox;

inline constexpr double kToastSeconds = 4.0;

void paintNotificationToast(CanvasPainter& painter, const Letterbox& box, Engine& engine);
void paintToast(CanvasPainter& painter, const Letterbox& box, std::string_view title, std::string_view text);

} // namespace vexo::sdl
