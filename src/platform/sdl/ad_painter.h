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

// In canvas units.
inline constexpr Rect kTestAdCloseButton{1280.0f - 96.0f, 720.0f - 96.0f, 64.0f, 64.0f};

// The full-screen test ad being shown, if any (the newest, which is drawn on top).
TestAdOverlay* shownTestAd(Engine& engine);
void paintTestAds(Engine& engine, CanvasPainter& painter, const Letterbox& box);

} // namespace vexo::sdl
