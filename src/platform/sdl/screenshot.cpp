/*
 * Draws one frame of the engine into a temporary off-screen canvas and writes it to a file,
 * handing back the save's own status.
 */
#include "platform/sdl/screenshot.h"

#include "platform/engine/engine.h"
#include <cmath>

#include "platform/sdl/offscreen_canvas.h"
#include "platform/ui/screen_shape.h"

namespace vexo::sdl {

Status saveScreenshot(Engine& engine, const std::filesystem::path& file) {
    const Vec2 screen = engine.service<ScreenShape>().pixels();
    // Rounded rather than cut: 719.6 becomes 720, where a plain cast would give 719.
    const std::unique_ptr<OffscreenCanvas> canvas = OffscreenCanvas::forResources(
        engine.resources(), static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
    if (!canvas->ok())
        return Failure{"no renderer"};
    canvas->paint(engine);
    return canvas->savePng(file);
}

} // namespace vexo::sdl
