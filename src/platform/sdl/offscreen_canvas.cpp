/*
 * Paints the game into a memory surface through a software renderer, so that frames can be read
 * pixel by pixel or saved as PNG without a window. The constructor builds the surface, the
 * renderer and the two painters; paint fills the surface, and pixel and savePng then read from it.
 * Call paint first, or they return whatever the surface held before.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <SDL2/SDL_image.h>

#include "platform/engine/engine.h"
#include "platform/files/atomic_write.h"
#include "platform/sdl/software_target.h"
#include "platform/sdl/world_painter.h"

namespace vexo::sdl {

OffscreenCanvas::OffscreenCanvas(SpriteTable sprites, std::filesystem::path fontFile, int width, int height,
                                 Blending blending)
    : m_box(width, height), m_sprites(std::move(sprites)), m_fonts(std::move(fontFile)) {
    // The sizes come from the letterbox, which raises them to at least 1, and not from the raw
    // arguments.
    SoftwareTarget target = SoftwareTarget::make(m_box.outputWidth(), m_box.outputHeight());
    m_surface = std::move(target.surface);
    m_renderer = std::move(target.renderer);
    // m_painter stays null on this path, and paint then returns without drawing.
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
    // Works on a copy, so the caller's options stay as they were. A world painter set by the
    // caller is kept.
    PaintOptions withWorld = options;
    if (!withWorld.world)
        withWorld.world = m_world.get();
    m_painter->paint(engine, m_box, withWorld);
    // SDL may queue drawing commands; presenting carries them out, so the surface holds the
    // finished frame when it is read.
    SDL_RenderPresent(m_renderer.get());
}

std::optional<Rgba8> OffscreenCanvas::pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return std::nullopt;
    // The pitch is a row's length in bytes and may include padding, so rows are stepped in bytes
    // before the pixel is read as 32 bits.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + static_cast<ptrdiff_t>(y) * m_surface->pitch;
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    Rgba8 c;
    SDL_GetRGBA(value, m_surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

Status OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    if (!m_surface)
        return Failure{"no renderer"};
    // Encoded in memory and written whole through a temporary file: SDL_image does not
    // report a failed write, and a broken PNG must not be left under the name.
    std::string png;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink)
        return Failure{std::string("cannot encode the PNG: ") + SDL_GetError()};
    // The sink writes into the local string, so it must be closed before this function returns.
    sink->hidden.unknown.data1 = &png;
    sink->write = [](SDL_RWops* rw, const void* bytes, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    // The final 1 tells SDL_image to close the sink, which runs the close function above and frees
    // it; it must not be freed again here.
    if (IMG_SavePNG_RW(m_surface.get(), sink, 1) != 0)
        return Failure{"cannot encode the PNG: " + std::string(IMG_GetError())};
    if (const Status written = writeFileAtomically(file, png); !written)
        return Failure{"cannot write " + file.string() + ": " + written.error()};
    return {};
}

} // namespace vexo::sdl
