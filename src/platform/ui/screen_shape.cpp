/*
 * Derives the canvas size from the pixel size whenever it is asked for, so only the pixels are
 * stored and the two cannot disagree.
 */
#include "platform/ui/screen_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"

namespace vexo {

namespace {
// NaN fails the comparisons; infinity passes them and needs isfinite.
bool positive(Vec2 p) { return p.x > 0.0f && p.y > 0.0f && std::isfinite(p.x) && std::isfinite(p.y); }
} // namespace

Vec2 ScreenShape::canvasSizeFor(Vec2 pixels) {
    if (!positive(pixels))
        pixels = kDefaultPixels;
    // 2400 by 1080 pixels give 720 * 2400 / 1080 = 1600 units; 3000 by 1000 would give 2160 and is
    // held at 1680.
    return {std::clamp(kHeight * pixels.x / pixels.y, kMinWidth, kMaxWidth), kHeight};
}

Vec2 ScreenShape::screenToCanvas(Vec2 p, Vec2 screenSize) {
    if (!positive(screenSize))
        return {};
    const Vec2 canvas = canvasSizeFor(screenSize);
    return {p.x * canvas.x / screenSize.x, p.y * canvas.y / screenSize.y};
}

Vec2 ScreenShape::canvasToScreen(Vec2 p, Vec2 screenSize) {
    if (!positive(screenSize))
        return {};
    const Vec2 canvas = canvasSizeFor(screenSize);
    return {p.x * screenSize.x / canvas.x, p.y * screenSize.y / canvas.y};
}

void ScreenShape::setPixels(Vec2 pixels) {
    if (!positive(pixels)) {
        Debug::logWarning("ScreenShape: ignored a screen size that is not positive");
        return;
    }
    // Stored before the canvases refit, so that canvasSize() already answers for the new screen.
    m_pixels = pixels;
    m_engine.forEachRoot([](GameObject& root) {
        if (Canvas* canvas = root.getComponent<Canvas>())
            canvas->fit();
    });
}

} // namespace vexo
