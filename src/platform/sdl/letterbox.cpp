/*
 * Works out one scale and one offset for an output size, then converts points and rectangles
 * between canvas units and output pixels with them. The object does not change after construction,
 * so a resize calls for a new one.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/screen_shape.h"

namespace vexo::sdl {

namespace {
// Far beyond any output, and well inside int: a wild coordinate stays a valid pixel index.
constexpr float kPixelLimit = 1.0e7f;

int toPixel(float v) { return static_cast<int>(std::lround(std::clamp(v, -kPixelLimit, kPixelLimit))); }
} // namespace

Letterbox::Letterbox(int outputWidth, int outputHeight)
    : m_outputWidth(std::max(outputWidth, 1)), m_outputHeight(std::max(outputHeight, 1)) {
    m_canvas = ScreenShape::canvasSizeFor({static_cast<float>(m_outputWidth), static_cast<float>(m_outputHeight)});
    // The smaller ratio lets the canvas fit on both axes. A 960 by 720 canvas in a 1200 by 1200
    // output gets a scale of 1.25, is 900 pixels high and has an offset of 150 above it.
    m_scale = std::min(m_outputWidth / m_canvas.x, m_outputHeight / m_canvas.y);
    const float width = m_canvas.x * m_scale;
    const float height = m_canvas.y * m_scale;
    // The axis that sets the scale has no spare room, though rounding may make it a hair
    // negative.
    m_offsetX = std::floor(std::max(0.0f, m_outputWidth - width) * 0.5f);
    m_offsetY = std::floor(std::max(0.0f, m_outputHeight - height) * 0.5f);
    m_viewport = {toPixel(m_offsetX), toPixel(m_offsetY), toPixel(width), toPixel(height)};
}

PixelRect Letterbox::toOutput(const Rect& r) const {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return {};
    // The canvas's y points up, so the rectangle's top edge is r.y + r.height.
    const Vec2 topLeft = toOutputPoint({r.x, r.y + r.height});
    const Vec2 bottomRight = toOutputPoint({r.x + r.width, r.y});
    const int left = toPixel(topLeft.x);
    const int top = toPixel(topLeft.y);
    // Sizes come from the rounded edges: edges at 10.4 and 20.6 become 10 and 21, a width of 11,
    // though 10.2 alone would round to 10.
    return {left, top, toPixel(bottomRight.x) - left, toPixel(bottomRight.y) - top};
}

Vec2 Letterbox::toOutputPoint(Vec2 p) const {
    return {m_offsetX + p.x * m_scale, m_offsetY + (m_canvas.y - p.y) * m_scale};
}

Vec2 Letterbox::toCanvas(Vec2 p) const {
    // Undoes toOutputPoint without clamping, so a point in the bars lands outside the canvas.
    return {(p.x - m_offsetX) / m_scale, m_canvas.y - (p.y - m_offsetY) / m_scale};
}

Vec2 Letterbox::viewportSize() const { return {m_canvas.x * m_scale, m_canvas.y * m_scale}; }

Vec2 Letterbox::toViewportFromBelow(Vec2 p) const {
    return {p.x - m_offsetX, m_offsetY + m_canvas.y * m_scale - p.y};
}

} // namespace vexo::sdl
