/*
 * Keeps smoothed frame timings, turns them and the engine's state into text lines, and paints
 * those lines in a panel beside a separate speed badge. noteFrame feeds the two averages that
 * lines() reads. paint gets its text as an argument, so a caller can add lines of its own between
 * the two calls. Sizes are written in canvas units and scaled to output pixels through the
 * letterbox.
 */
#include "platform/sdl/debug_overlay.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/sdl/canvas_painter.h"

namespace vexo::sdl {

namespace {
// Averages over about half a second at 60 frames a second, so the numbers can be read.
constexpr double kSmoothing = 0.05;
constexpr int kLineHeight = 22;
constexpr int kTextSize = 16;

// snprintf stops at the buffer's size, so a huge value is cut to 31 characters.
std::string fixed(double v, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

int px(const Letterbox& box, float units) { return static_cast<int>(std::lround(units * box.scale())); }
} // namespace

void DebugOverlay::noteFrame(double frameSeconds, double workSeconds) {
    const auto smooth = [](double& kept, double fresh) {
        // Zero means no sample yet, so the first frame is taken whole instead of creeping up from
        // 0. Later frames close a twentieth of the gap: 16 ms kept and 36 ms fresh give 17 ms.
        kept = kept == 0.0 ? fresh : kept + (fresh - kept) * kSmoothing;
    };
    smooth(m_frameMs, frameSeconds * 1000.0);
    smooth(m_workMs, workSeconds * 1000.0);
}

std::vector<std::string> DebugOverlay::lines(Engine& engine, int framesPerSecond) const {
    std::vector<std::string> shown{
        "frame " + fixed(m_frameMs, 1) + " ms (target " + std::to_string(framesPerSecond) + " fps), work " +
            fixed(m_workMs, 1) + " ms",
        "scene " + engine.activeScene().name(),
        "time scale " + fixed(engine.time().timeScale, 2) + ", game time " + fixed(engine.time().time, 1) + " s",
        "speed x" + std::to_string(speed()) + " (F2)",
    };
    if (!engine.prefs().lastSave())
        shown.push_back("progress is not being saved");
    return shown;
}

void DebugOverlay::paint(CanvasPainter& painter, const Letterbox& box, const std::vector<std::string>& lines) const {
    const PixelRect& view = box.viewport();
    const Color ink{0.92f, 0.95f, 1.0f, 1.0f};
    if (speed() != 1) {
        // Bottom right: the top corners belong to the game's bars and the test ad's close button.
        const PixelRect badge{view.x + view.w - px(box, 110), view.y + view.h - px(box, 46), px(box, 100), px(box, 36)};
        painter.shapes().fillRounded(badge, px(box, 10), toRgba8(painter.palette("danger", {0.85f, 0.25f, 0.25f, 1})));
        // GCC 12 sees a bogus overlap in `"x" + std::string&&` (-Wrestrict, a known false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        painter.label("x" + std::to_string(speed()), badge, px(box, 22), TextAnchor::MiddleCenter, ink);
#pragma GCC diagnostic pop
    }
    if (!m_visible)
        return;
    // Eight units of padding go above the first row and eight below the last, so four lines need 4
    // * 22 + 16 = 104 units.
    const int height = px(box, static_cast<float>(kLineHeight * lines.size() + 16));
    const PixelRect panel{view.x + px(box, 10), view.y + px(box, 10), px(box, 620), height};
    painter.shapes().fillRounded(panel, px(box, 8), {0, 0, 0, 190});
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each row is placed from the panel's top, not from the row before, so rounding errors do
        // not add up down the list.
        const PixelRect row{panel.x + px(box, 12), panel.y + px(box, 8 + kLineHeight * static_cast<float>(i)),
                            panel.w - px(box, 24), px(box, kLineHeight)};
        painter.label(lines[i], row, px(box, kTextSize), TextAnchor::MiddleLeft, ink);
    }
}

} // namespace vexo::sdl
