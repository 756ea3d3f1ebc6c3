#pragma once
// Fits the canvas into an output of any size. The canvas takes the output's shape (720
// units high, as wide as the shape makes it, see ScreenShape) and fills it; only a shape
// beyond 4:3 or 21:9 leaves bars, on the axis that is too long.
// Canvas points have their origin at the lower left with y up; output pixels have theirs
// at the upper left with y down.
#include "platform/base/math.h"

namespace vexo::sdl {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const PixelRect&) const = default;
};

class Letterbox {
public:
    Letterbox() : Letterbox(1280, 720) {}
    Letterbox(int outputWidth, int outputHeight);

    float scale() const { return m_scale; }
    // The canvas in canvas units.
    Vec2 canvasSize() const { return m_canvas; }
    // Where the canvas lands in the output.
    const PixelRect& viewport() const { return m_viewport; }
    int outputWidth() const { return m_outputWidth; }
    int outputHeight() const { return m_outputHeight; }

    // Each edge is rounded on its own, so rectangles that meet on the canvas meet in pixels.
    // A rectangle with an edge that is not a finite number maps to an empty one.
    PixelRect toOutput(const Rect& canvasRect) const;
    Vec2 toOutputPoint(Vec2 canvasPoint) const;
    float toOutputLength(float canvasLength) const { return canvasLength * m_scale; }

    Vec2 toCanvas(Vec2 outputPoint) const;
    // An output point as the input service counts screen positions: pixels from the lower
    // left of the canvas's viewport, whose size is viewportSize().
    Vec2 toViewportFromBelow(Vec2 outputPoint) const;
    Vec2 viewportSize() const;

private:
    Vec2 m_canvas;
    int m_outputWidth;
    int m_outputHeight;
    float m_scale;
    float m_offsetX;
    float m_offsetY;
    PixelRect m_viewport;
};

} // namespace vexo::sdl
