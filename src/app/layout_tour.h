#pragma once
// The layout audit over everything a player can see: every screen of the menu scene, the
// top bar over them, the watch-video panel, the popup bars, the reward, not-enough-cash
// and rate-us windows, and the fight's panels, at the three screen shapes of the tour
// (16:9, a phone's 20:9, a tablet's 4:3), each in a fresh game. The banner's place at
// the top centre stays free wherever the game shows its banner, which is every scene.
#include <string>
#include <vector>

#include "platform/ui/layout_audit.h"

namespace vexo {

struct TourScreen {
    int width;
    int height;
};
inline constexpr TourScreen kTourScreens[] = {{1280, 720}, {2400, 1080}, {1024, 768}};

// The banner's place on a canvas of `canvasSize`: 320 x 50 points, two canvas units each,
// at the top centre.
Rect bannerPlace(Vec2 canvasSize);

// One line per finding, each led by the screen size and what was shown.
std::vector<std::string> auditEveryScreen(const TextMeasure& measure);

} // namespace vexo
