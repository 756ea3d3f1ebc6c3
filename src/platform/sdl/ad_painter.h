#pragma once
// The test ads of the ad stand-ins as the window shows them: a banner strip while a banner
// is up, and over everything a full-screen card with a countdown and a close button.
#include "platform/base/math.h"
#include "platform/sdl/letterbox.h"

namespace vexo {
class Engine;
class TestAdOverlay;
} // namespace vexo

namespace vexo::sdl {

class CanvasPainter;

// In canvas units: the upper right corner of a canvas of `canvasSize`.
inline Rect testAdCloseButton(Vec2 canvasSize) { return {canvasSize.x - 96.0f, canvasSize.y - 96.0f, 64.0f, 64.0f}; }

// The full-screen test ad being shown, if any (the newest, which is drawn on top).
TestAdOverlay* shownTestAd(Engine& engine);
void paintTestAds(Engine& engine, CanvasPainter& painter, const Letterbox& box);

} // namespace vexo::sdl
