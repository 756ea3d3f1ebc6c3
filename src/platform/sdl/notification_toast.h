#pragma once
// The window's toast for a local notification the device has just shown: title and text
// in a bar at the bottom of the game view for a few seconds of real time.
namespace vexo {
class Engine;
}

namespace vexo::sdl {

class CanvasPainter;
class Letterbox;

inline constexpr double kToastSeconds = 4.0;

void paintNotificationToast(CanvasPainter& painter, const Letterbox& box, Engine& engine);

} // namespace vexo::sdl
