/*
 * Draws one frame of the engine into a temporary off-screen canvas and saves it.
 */
#include "platform/sdl/screenshot.h"

#include "platform/engine/engine.h"
#include "platform/sdl/offscreen_canvas.h"

namespace vexo::sdl {

bool saveScreenshot(Engine& engine, const std::filesystem::path& file, std::string& error) {
    const std::unique_ptr<OffscreenCanvas> canvas = OffscreenCanvas::forResources(engine.resources());
    // The pointer itself is never null; only ok() tells whether the canvas can draw.
    if (!canvas->ok()) {
        error = "no renderer";
        return false;
    }
    canvas->paint(engine);
    return canvas->savePng(file, error);
}

} // namespace vexo::sdl
