/*
 * Builds a software renderer over a surface in memory, draws frames into it and reads them back as
 * single colours or a PNG. The constructor makes the surface and renderer, then the canvas
 * painter, then the world painter, as each needs the ones before it. Drawing goes through the
 * renderer or straight into the surface, and the readers look at that same surface, so they show
 * the latest paint.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <SDL2/SDL_image.h>

#include "platform/engine/engine.h"
#include "platform/sdl/software_target.h"
#include "platform/sdl/world_painter.h"

namespace vexo::sdl {

OffscreenCanvas::OffscreenCanvas(SpriteTable sprites, std::filesystem::path fontFile, int width, int height,
                                 Blending blending)
    : m_box(width, height), m_sprites(std::move(sprites)), m_fonts(std::move(fontFile)) {
    SoftwareTarget target = SoftwareTarget::make(m_box.outputWidth(), m_box.outputHeight());
    m_surface = std::move(target.surface);
    m_renderer = std::move(target.renderer);
    // Returning here leaves m_painter null, which ok() and paint test, so a failed canvas can
    // still be called and simply draws nothing.
    if (!m_renderer) {
        Debug::logError(std::string("vexo :: no off-screen renderer: ") + SDL_GetError());
        return;
    }
    m_painter = std::make_unique<CanvasPainter>(m_renderer.get(), m_sprites, m_fonts,
                                                blending == Blending::Direct ? m_surface.get() : nullptr);
    m_world = std::make_unique<WorldPainter>(*m_painter, m_sprites);
}

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::forResources(const Resources& resources, int width, int height) {
    return std::make_unique<OffscreenCanvas>(SpriteTable::load(resources), FontLibrary::find(resources), width,
                                             height);
}

void OffscreenCanvas::paint(Engine& engine, const PaintOptions& options) {
    if (!m_painter)
        return;
    // Work on a copy so the caller's options stay unchanged; a world painter already named there
    // wins over this canvas's own.
    PaintOptions withWorld = options;
    if (!withWorld.world)
        withWorld.world = m_world.get();
    m_painter->paint(engine, m_box, withWorld);
    // Presenting flushes draws still queued in the renderer, so pixel and savePng see the finished
    // frame.
    SDL_RenderPresent(m_renderer.get());
}

std::optional<Rgba8> OffscreenCanvas::pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return std::nullopt;
    // Rows lie pitch bytes apart, which may be more than the width needs, so the row is found in
    // bytes before it is indexed as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + static_cast<ptrdiff_t>(y) * m_surface->pitch;
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    Rgba8 c;
    SDL_GetRGBA(value, m_surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file, std::string& error) const {
    if (!m_surface) {
        error = "no renderer";
        return false;
    }
    if (IMG_SavePNG(m_surface.get(), file.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace vexo::sdl
