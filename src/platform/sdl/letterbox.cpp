/*
 * Centres the canvas in the output and converts points and rectangles between canvas, output and
 * viewport. Everything follows from a scale and two offsets set in the constructor, so a new
 * output size needs a new Letterbox.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"

namespace vexo::sdl {

namespace {
constexpr float kCanvasWidth = Canvas::kReferenceSize.x;
constexpr float kCanvasHeight = Canvas::kReferenceSize.y;
// Far beyond any output, and well inside int: a wild coordinate stays a valid pixel index.
constexpr float kPixelLimit = 1.0e7f;

int toPixel(float v) { return static_cast<int>(std::lround(std::clamp(v, -kPixelLimit, kPixelLimit))); }
} // namespace

Letterbox::Letterbox(int outputWidth, int outputHeight)
    : m_outputWidth(std::max(outputWidth, 1)), m_outputHeight(std::max(outputHeight, 1)) {
    // For 1920 x 1200 the ratios are 1.5 and 1.67; 1.5 wins, giving a 1920 x 1080 viewport with
    // 60-pixel bars above and below. Sizes of at least 1 keep the scale above zero, which toCanvas
    // divides by.
    m_scale = std::min(m_outputWidth / kCanvasWidth, m_outputHeight / kCanvasHeight);
    const float width = kCanvasWidth * m_scale;
    const float height = kCanvasHeight * m_scale;
    m_offsetX = std::floor((m_outputWidth - width) * 0.5f);
    m_offsetY = std::floor((m_outputHeight - height) * 0.5f);
    m_viewport = {toPixel(m_offsetX), toPixel(m_offsetY), toPixel(width), toPixel(height)};
}

PixelRect Letterbox::toOutput(const Rect& r) const {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return {};
    // The y axis flips, so the canvas rectangle's top edge, y + height, becomes the smaller output
    // y.
    const Vec2 topLeft = toOutputPoint({r.x, r.y + r.height});
    const Vec2 bottomRight = toOutputPoint({r.x + r.width, r.y});
    const int left = toPixel(topLeft.x);
    const int top = toPixel(topLeft.y);
    return {left, top, toPixel(bottomRight.x) - left, toPixel(bottomRight.y) - top};
}

Vec2 Letterbox::toOutputPoint(Vec2 p) const {
    return {m_offsetX + p.x * m_scale, m_offsetY + (kCanvasHeight - p.y) * m_scale};
}

Vec2 Letterbox::toCanvas(Vec2 p) const {
    return {(p.x - m_offsetX) / m_scale, kCanvasHeight - (p.y - m_offsetY) / m_scale};
}

Vec2 Letterbox::viewportSize() const { return {kCanvasWidth * m_scale, kCanvasHeight * m_scale}; }

Vec2 Letterbox::toViewportFromBelow(Vec2 p) const {
    // Counts up from the viewport's lower edge: in that 1920 x 1200 output, y 1140 gives 0.
    return {p.x - m_offsetX, m_offsetY + kCanvasHeight * m_scale - p.y};
}

} // namespace vexo::sdl
