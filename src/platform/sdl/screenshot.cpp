#include "platform/sdl/screenshot.h"

#include "platform/engine/engine.h"
#include "platform/sdl/offscreen_canvas.h"

namespace vexo::sdl {

Status saveScreenshot(Engine& engine, const std::filesystem::path& file) {
    const std::unique_ptr<OffscreenCanvas> canvas = OffscreenCanvas::forResources(engine.resources());
    if (!canvas->ok())
        return Failure{"no renderer"};
    canvas->paint(engine);
    return canvas->savePng(file);
}

} // namespace vexo::sdl
