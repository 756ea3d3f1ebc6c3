#pragma once
// A check of what the active canvases show, as a player would see it: each active text
// whose words do not fit its box, each pair of sibling widgets that overlap in part (one
// lying wholly inside the other is layering, and allowed), each text or control that art
// of another branch drawn after it hides (unless a shade or backdrop came between them),
// each widget partly outside the screen, and each widget or panel in a place that must
// stay free (the banner's). A finding is one line: its kind, the object's path and the
// numbers.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace vexo {

class Engine;

// The size of `text` drawn at `fontSize` canvas units and wrapped at `wrapWidth`.
using TextMeasure = std::function<Vec2(std::string_view text, int fontSize, float wrapWidth)>;

// A measure without a font, for builds without the window's: each character is 0.6 of
// the size wide, and lines wrap at words.
Vec2 roughTextSize(std::string_view text, int fontSize, float wrapWidth);

struct LayoutAuditOptions {
    TextMeasure measure = roughTextSize;
    std::vector<Rect> keepFree; // canvas rectangles no widget may lie over
    // Overlaps and overhangs this small (canvas units) are rounding, not findings.
    float tolerance = 1.0f;
};

std::vector<std::string> auditLayout(Engine& engine, const LayoutAuditOptions& options = {});

} // namespace vexo
